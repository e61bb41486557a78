// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a real desktop (run-on-desktop.sh starts it): openbox on X11, weston on
// Wayland, and mutter and KWin nested on Xvfb as Wayland sessions. Every kind of window (the main
// window, a plain message box, the play-on question, both dialogs) is opened, asked to maximise,
// and checked: it survives, keeps its size, stays above the main window it blocks, sits at the same
// centred place at every opening, and carries the window class, transient parent and icons desktops
// look for. On X11 the checks read the window system through x11-utils and click through xdotool,
// as a user would; on Wayland the client's protocol log tells what the compositor was asked. Where
// the desktop takes input (X11, and the Xvfb display under a nested compositor), a click on the
// main window while a box is open must leave the box the keyboard: Enter then answers it.
// Every desktop test also starts the program several times over (the window manager's placement
// raced the program's), reads the title-bar actions offered (X11), asks for every box to be
// minimised (X11) and taps Alt before an Enter that must play the row. On KWin the title bars
// are read from the screen, buttons counted, and each box's minimise button clicked.

#include <qpa/qplatformbackingstore.h>
#include <QAction>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>
#include <utility>

#include "GameDriver.h"
#include "TestSupport.h"
#include "UMain.h"

namespace {

constexpr unsigned Seed = 7;
// The computer finds the user's secret on this row, which brings up the play-on question.
constexpr int ComputerSolvesOnRow = 2;
// Time the window manager or compositor gets to act on a request before its effect is read.
constexpr int SettleMilliseconds = 300;
// The longest a compositor is given to show a window the program has drawn.
constexpr int ShowMilliseconds = 3000;
constexpr int OpeningsPerDialog = 2;
// Starts of the program in placementOverStarts, unless CHROMAKOD_DESKTOP_STARTS says, and the
// most one of them may take.
constexpr int DefaultStarts = 3;
constexpr int OneStartMilliseconds = 60000;
// Set in the environment of a start that placementOverStarts makes.
constexpr char OneStartVariable[] = "CHROMAKOD_ONE_START";

bool InOneStart() {
    return qEnvironmentVariableIsSet(OneStartVariable);
}
// A caption needs about this much room besides its own width: the title bar's buttons.
constexpr int TitleBarButtonsRoom = 120;

const QString ExpectedWindowClass = QStringLiteral("chromakod");
const QList<int> X11IconSizes = {32, 48, 64, 128};
const QList<int> IconSizes = {32, 48, 64, 128, 256};

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void Settle() {
    QTest::qWait(SettleMilliseconds);
}

// ---- X11, read and driven from outside the program --------------------------------------

// Under a nested compositor input goes in through the X display the compositor runs on.
QString InputDisplay() {
    const QString nested = qEnvironmentVariable("CHROMAKOD_INPUT_DISPLAY");
    return nested.isEmpty() ? qEnvironmentVariable("DISPLAY") : nested;
}

bool TakesInput() {
    return OnX11() || qEnvironmentVariableIsSet("CHROMAKOD_INPUT_DISPLAY");
}

// For a program that acts on the input display: the nested compositor's X authority is not
// that display's. Where input goes to the program's own display, its authority serves.
QProcessEnvironment InputDisplayEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), InputDisplay());
    if (qEnvironmentVariableIsSet("CHROMAKOD_INPUT_DISPLAY")) {
        environment.remove(QStringLiteral("XAUTHORITY"));
    }
    return environment;
}

QString Run(const QString& program, const QStringList& arguments, bool onInputDisplay = false) {
    QProcess process;
    if (onInputDisplay) {
        process.setProcessEnvironment(InputDisplayEnvironment());
    }
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0) {
        return QStringLiteral("(%1 failed: %2)")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Property(WId window, const QString& name) {
    return Run(QStringLiteral("xprop"),
               {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"), name});
}

QList<qulonglong> Numbers(const QString& text) {
    QList<qulonglong> numbers;
    static const QRegularExpression number(QStringLiteral("\\b(0x[0-9a-f]+|[0-9]+)\\b"));
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        numbers << match.captured(1).toULongLong(nullptr, 0);
    }
    return numbers;
}

// xprop prints "NAME = 1, 2" for numbers and "NAME: window id # 0x1, 0x2" for windows.
QList<qulonglong> NumbersAfterEquals(const QString& text) {
    static const QRegularExpression separator(QStringLiteral("[=#]"));
    const qsizetype equals = text.indexOf(separator);
    return equals < 0 ? QList<qulonglong>{} : Numbers(text.mid(equals + 1));
}

QList<int> X11IconSizesOf(WId window) {
    QList<int> sizes;
    static const QRegularExpression icon(QStringLiteral("Icon \\((\\d+) x (\\d+)\\)"));
    for (const QRegularExpressionMatch& match :
         icon.globalMatch(Property(window, QStringLiteral("_NET_WM_ICON")))) {
        sizes << match.captured(1).toInt();
    }
    return sizes;
}

// The window's client area, in root coordinates.
QRect X11ClientOf(WId window) {
    const QString info = Run(QStringLiteral("xwininfo"), {"-id", QString::number(window)});
    auto field = [&info](const QString& label) {
        const QRegularExpression line(label + QStringLiteral(":\\s*(-?\\d+)"));
        return line.match(info).captured(1).toInt();
    };
    return {field(QStringLiteral("Absolute upper-left X")),
            field(QStringLiteral("Absolute upper-left Y")), field(QStringLiteral("Width")),
            field(QStringLiteral("Height"))};
}

// The window with the frame the window manager put around it, in root coordinates.
QRect X11FrameOf(WId window) {
    const QRect client = X11ClientOf(window);
    const QList<qulonglong> extents =
        NumbersAfterEquals(Property(window, QStringLiteral("_NET_FRAME_EXTENTS")));
    if (extents.size() != 4) {
        return client;
    }
    return client.adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
}

QRect X11RootGeometry() {
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    static const QRegularExpression size(QStringLiteral("Width:\\s*(\\d+)\\s+Height:\\s*(\\d+)"));
    const QRegularExpressionMatch match = size.match(info);
    return QRect(0, 0, match.captured(1).toInt(), match.captured(2).toInt());
}

// KWin's Xwayland publishes no work area: the whole screen is.
QRect X11WorkArea() {
    const QList<qulonglong> area = NumbersAfterEquals(
        Run(QStringLiteral("xprop"), {"-root", "-notype", QStringLiteral("_NET_WORKAREA")}));
    return area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]))
                            : X11RootGeometry();
}

QList<qulonglong> X11StackingBottomToTop() {
    return NumbersAfterEquals(
        Run(QStringLiteral("xprop"), {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"}));
}

void X11Click(QPoint at, int clicks = 1) {
    Run(QStringLiteral("xdotool"),
        {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat",
         QString::number(clicks), "1"},
        true);
    Settle();
}

void PressKey(const QString& key) {
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), key}, true);
}

// A picture of the screen as the player sees it, into the folder CHROMAKOD_DESKTOP_SHOTS names
// (none without it): to look at where the windows open.
void X11Screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("CHROMAKOD_DESKTOP_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    Run(QStringLiteral("import"), {"-display", InputDisplay(), "-window", "root",
                                   folder + QLatin1Char('/') + name + QStringLiteral(".png")});
}

// The middle of the title bar the window manager drew.
QPoint X11TitleBarOf(WId window) {
    const QRect frame = X11FrameOf(window);
    const QList<qulonglong> extents =
        NumbersAfterEquals(Property(window, QStringLiteral("_NET_FRAME_EXTENTS")));
    const int titleHeight = extents.size() == 4 ? int(extents[2]) : 0;
    return {frame.center().x(), frame.top() + titleHeight / 2};
}

// ---- Wayland, read from the client's own protocol log ------------------------------------

struct TToplevels {
    QString first;   // the main window's, made first
    QString latest;  // the newest window's
    QMap<QString, QString> parents;
};

TToplevels ToplevelsInLog() {
    TToplevels toplevels;
    QFile log(qEnvironmentVariable("CHROMAKOD_WAYLAND_LOG"));
    if (!log.open(QIODevice::ReadOnly)) {
        return toplevels;
    }
    // libwayland 1.21 names an object interface@id, 1.23 and later interface#id.
    static const QRegularExpression made(QStringLiteral("new id xdg_toplevel[@#](\\d+)"));
    static const QRegularExpression parent(QStringLiteral(
        "-> xdg_toplevel[@#](\\d+)\\.set_parent\\((?:xdg_toplevel[@#](\\d+)|nil)\\)"));
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine());
        if (const QRegularExpressionMatch match = made.match(line); match.hasMatch()) {
            toplevels.latest = match.captured(1);
            if (toplevels.first.isEmpty()) {
                toplevels.first = toplevels.latest;
            }
            toplevels.parents.remove(toplevels.latest);
        } else if (const QRegularExpressionMatch set = parent.match(line); set.hasMatch()) {
            toplevels.parents[set.captured(1)] = set.captured(2);
        }
    }
    return toplevels;
}

// The window icons the program handed the compositor over xdg_toplevel_icon_v1: for each
// toplevel given one, the theme name its icon went by (empty for pixels alone). Null when the
// program never bound the protocol (Qt before 6.9, or a compositor without it).
std::optional<QMap<QString, QString>> IconNamesInLog() {
    QFile log(qEnvironmentVariable("CHROMAKOD_WAYLAND_LOG"));
    if (!log.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    static const QRegularExpression bound(
        QStringLiteral("-> wl_registry[@#]\\d+\\.bind\\(\\d+, \"xdg_toplevel_icon_manager_v1\""));
    static const QRegularExpression made(QStringLiteral("new id xdg_toplevel_icon_v1[@#](\\d+)"));
    static const QRegularExpression named(
        QStringLiteral("-> xdg_toplevel_icon_v1[@#](\\d+)\\.set_name\\(\"([^\"]*)\"\\)"));
    static const QRegularExpression set(QStringLiteral(
        "\\.set_icon\\(xdg_toplevel[@#](\\d+), (?:xdg_toplevel_icon_v1[@#](\\d+)|nil)\\)"));
    bool used = false;
    QMap<QString, QString> names;
    QMap<QString, QString> icons;
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine());
        if (bound.match(line).hasMatch()) {
            used = true;
        } else if (const QRegularExpressionMatch icon = made.match(line); icon.hasMatch()) {
            names.remove(icon.captured(1));
        } else if (const QRegularExpressionMatch name = named.match(line); name.hasMatch()) {
            names[name.captured(1)] = name.captured(2);
        } else if (const QRegularExpressionMatch given = set.match(line); given.hasMatch()) {
            if (given.captured(2).isEmpty()) {
                icons.remove(given.captured(1));
            } else {
                icons[given.captured(1)] = names.value(given.captured(2));
            }
        }
    }
    return used ? std::optional(icons) : std::nullopt;
}

// Qt draws GNOME's title bars itself for its Wayland windows on a GNOME desktop.
bool QtDrawsGnomeTitleBars() {
    return !OnX11() && qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME"));
}

// The screen of the X display input goes to, as it shows now.
QImage InputScreen() {
    QProcess shot;
    shot.setProcessEnvironment(InputDisplayEnvironment());
    shot.start(QStringLiteral("import"), {"-window", "root", "png:-"});
    if (!shot.waitForFinished()) {
        return {};
    }
    return QImage::fromData(shot.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// The screen pixels a window's pixel takes: its device pixel ratio, or on a Wayland desktop
// at a scale it can't draw at (a Qt without fractional scales draws at 200 % on a 150 %
// screen), the screen's scale, to which the compositor scales its picture.
qreal ShownRatio(const QWidget* window) {
    const qreal scale = qEnvironmentVariable("CHROMAKOD_SCALE").toDouble();
    return !OnX11() && scale > 0 ? scale : window->devicePixelRatio();
}

// Where a window's point `inside` shows on the screen of the X display input goes to: a
// patch of the window's own picture around it, searched for in a screenshot. A compositor
// that places windows itself tells the program nothing of where they are.
std::optional<QPoint> LocateInScreenshot(QWidget* window, QPoint inside) {
    constexpr int Half = 12;
    // mutter 48 softens the edges of letters of the buffers Qt draws with its own title bar by
    // up to 20 levels (flat colours come through as drawn). A window whose size is no whole
    // number of screen pixels at a fractional scale (the About dialog, 305 px wide at 150 %) has
    // a buffer the compositor stretches by a fraction of a pixel, and one drawn at another scale
    // than the screen's is scaled: their letters' edges come through far off, and the patch,
    // scaled alike, is matched by its pixels' mean difference.
    const qreal ratio = window->devicePixelRatio();
    const qreal shown = ShownRatio(window);
    const QSizeF exact = QSizeF(window->size()) * shown;
    const bool stretched = shown != ratio || exact.width() != std::floor(exact.width()) ||
                           exact.height() != std::floor(exact.height());
    const int Tolerance = QtDrawsGnomeTitleBars() ? 24 : 3;
    const int MeanTolerance = shown != ratio ? 24 : 12;
    // In the screen's pixels, as the window's picture comes at its device pixel ratio. At a
    // fractional ratio the patch starts on a whole screen pixel (at a multiple of 4 it does at
    // 125, 150 and 175 %), or its letters would be drawn at other fractions than the window's.
    const QPoint corner = (inside - QPoint(Half, Half)) / 4 * 4;
    const QImage grabbed = window->grab(QRect(corner, QSize(2 * Half, 2 * Half)))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    const QImage patch = shown == ratio
                             ? grabbed
                             : grabbed.scaled(QSize(2 * Half, 2 * Half) * shown,
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPoint offset = (inside - corner) * shown;
    const QImage screen = InputScreen();
    if (screen.isNull() || patch.isNull()) {
        return std::nullopt;
    }
    auto near = [Tolerance](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= Tolerance &&
               std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
    };
    if (!stretched) {
        auto matchesAt = [&](int left, int top) {
            for (int y = 0; y < patch.height(); ++y) {
                const auto* seen =
                    reinterpret_cast<const QRgb*>(screen.constScanLine(top + y)) + left;
                const auto* wanted = reinterpret_cast<const QRgb*>(patch.constScanLine(y));
                for (int x = 0; x < patch.width(); ++x) {
                    if (!near(seen[x], wanted[x])) {
                        return false;
                    }
                }
            }
            return true;
        };
        for (int top = 0; top + patch.height() <= screen.height(); ++top) {
            for (int left = 0; left + patch.width() <= screen.width(); ++left) {
                if (matchesAt(left, top)) {
                    return QPoint(left, top) + offset;
                }
            }
        }
        return std::nullopt;
    }
    // Stretched, the patch is where its pixels differ least, if that is within the mean
    // tolerance: sought by every other pixel of it first, then by all of them around the
    // closest place found so.
    auto difference = [&](int left, int top, int every, qint64 bound) {
        qint64 total = 0;
        for (int y = 0; y < patch.height() && total <= bound; y += every) {
            const auto* seen = reinterpret_cast<const QRgb*>(screen.constScanLine(top + y)) + left;
            const auto* wanted = reinterpret_cast<const QRgb*>(patch.constScanLine(y));
            for (int x = 0; x < patch.width(); x += every) {
                total += std::abs(qRed(seen[x]) - qRed(wanted[x])) +
                         std::abs(qGreen(seen[x]) - qGreen(wanted[x])) +
                         std::abs(qBlue(seen[x]) - qBlue(wanted[x]));
            }
        }
        return total * every * every;
    };
    auto closestIn = [&](QRect places, int every, qint64 bound) -> std::optional<QPoint> {
        std::optional<QPoint> closest;
        places &=
            QRect(0, 0, screen.width() - patch.width() + 1, screen.height() - patch.height() + 1);
        for (int top = places.top(); top <= places.bottom(); ++top) {
            for (int left = places.left(); left <= places.right(); ++left) {
                if (const qint64 total = difference(left, top, every, bound); total <= bound) {
                    bound = total - 1;
                    closest = QPoint(left, top);
                }
            }
        }
        return closest;
    };
    const qint64 bound = qint64(MeanTolerance) * 3 * patch.width() * patch.height();
    const std::optional<QPoint> rough = closestIn(screen.rect(), 2, 2 * bound);
    const std::optional<QPoint> closest =
        rough ? closestIn(QRect(*rough - QPoint(2, 2), QSize(5, 5)), 1, bound) : std::nullopt;
    return closest ? std::optional(*closest + offset) : std::nullopt;
}

// The same, for as long as the compositor may take to show a window that has just opened or
// changed (KWin 6.7 shows some a few frames after the program has drawn them).
std::optional<QPoint> LocateOnScreen(QWidget* window, QPoint inside) {
    std::optional<QPoint> at;
    // Not found in time, `at` stays empty: the caller reports it.
    (void)QTest::qWaitFor(
        [&] {
            at = LocateInScreenshot(window, inside);
            return at.has_value();
        },
        ShowMilliseconds);
    return at;
}

// A window's client area on the screen input goes to: read from the X server, or found in a
// screenshot by its picture around `inside`.
std::optional<QRect> ClientOnScreen(QWidget* window, QPoint inside) {
    if (OnX11()) {
        return X11ClientOf(window->winId());
    }
    const std::optional<QPoint> at = LocateOnScreen(window, inside);
    const qreal shown = ShownRatio(window);
    return at ? std::optional(QRect(*at - inside * shown, window->size() * shown)) : std::nullopt;
}

// A point of the main window no box centred over it covers: on the computer's board, at its
// left edge. The user's board looks the same, so the window is found by its first menu title.
QPoint MainWindowPoint() {
    return {TitleBarButtonsRoom / 4, frmMain->height() / 2};
}

QPoint MainWindowLandmark() {
    const QMenuBar* menus = frmMain->menuBar();
    return menus->mapTo(frmMain, menus->actionGeometry(menus->actions().constFirst()).center());
}

// The middle of a box's or dialog's default button, the one picture of it no other window
// shows.
QPoint DefaultButtonPoint(QWidget* modal) {
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            return button->mapTo(modal, button->rect().center());
        }
    }
    return modal->rect().center();
}

// The window manager's name on X11 (an empty string when none announces itself).
QString X11WindowManager() {
    const QList<qulonglong> check = NumbersAfterEquals(
        Run(QStringLiteral("xprop"), {"-root", "-notype", "_NET_SUPPORTING_WM_CHECK"}));
    if (check.isEmpty()) {
        return {};
    }
    static const QRegularExpression name(QStringLiteral("= \"(.*)\""));
    return name.match(Property(check.front(), QStringLiteral("_NET_WM_NAME"))).captured(1);
}

// mutter (GNOME Shell, in a GNOME session) draws a title-bar button for an action exactly
// when it allows the window that action.
bool MutterDrawsTitleBars() {
    if (!OnX11()) {
        return false;
    }
    static const QString manager = X11WindowManager();
    return manager == QLatin1String("Mutter") || manager == QLatin1String("GNOME Shell");
}

// The actions the window manager offers on the window (its title bar, its menu, task bars).
QStringList X11AllowedActions(WId window) {
    const QString text = Property(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    static const QRegularExpression action(QStringLiteral("_NET_WM_ACTION_(\\w+)"));
    QStringList actions;
    for (const QRegularExpressionMatch& match : action.globalMatch(text)) {
        actions << match.captured(1);
    }
    return actions;
}

QStringList X11TitleBarButtonsOf(WId window) {
    const QStringList actions = X11AllowedActions(window);
    QStringList buttons;
    if (actions.contains(QStringLiteral("MINIMIZE"))) {
        buttons << QStringLiteral("minimise");
    }
    if (actions.contains(QStringLiteral("MAXIMIZE_HORZ")) ||
        actions.contains(QStringLiteral("MAXIMIZE_VERT"))) {
        buttons << QStringLiteral("maximise");
    }
    if (actions.contains(QStringLiteral("CLOSE"))) {
        buttons << QStringLiteral("close");
    }
    return buttons;
}

// The buttons each kind of window offers: the main window minimise and close (maximise would do
// nothing), boxes and dialogs close only, and the question that must be answered none.
QStringList ExpectedTitleBarButtons(const QString& what) {
    if (what == QLatin1String("main window")) {
        return {QStringLiteral("minimise"), QStringLiteral("close")};
    }
    if (what == QLatin1String("play-on question")) {
        return {};
    }
    return {QStringLiteral("close")};
}

// The buttons of Qt's own GNOME title bar over a window's client area on the screen, counted:
// each is a disc of the title bar's light grey (active or not), a run of it at least half a
// disc wide along some row of the title bar, where the caption's letters make short runs only.
int GnomeTitleBarButtonCount(const QImage& screen, const QRect& client, qreal ratio) {
    constexpr int TitleBarHeight = 48;
    constexpr int DiscRun = 12;
    const QList<QRgb> discGreys = {qRgb(0xeb, 0xeb, 0xeb), qRgb(0xf0, 0xf0, 0xf0)};
    int most = 0;
    for (int y = std::max(0, client.top() - int(TitleBarHeight * ratio)); y < client.top(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        int count = 0;
        int run = 0;
        for (int x = std::max(0, client.left()); x <= client.right() && x < screen.width(); ++x) {
            run = discGreys.contains(row[x] | 0xff000000u) ? run + 1 : 0;
            if (run == int(DiscRun * ratio)) {
                ++count;
            }
        }
        most = std::max(most, count);
    }
    return most;
}

// Iconified (WM_STATE) or hidden by the window manager (_NET_WM_STATE).
bool X11Minimised(WId window) {
    return Property(window, QStringLiteral("WM_STATE")).contains(QStringLiteral("Iconic")) ||
           Property(window, QStringLiteral("_NET_WM_STATE"))
               .contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

// ---- KWin's title bars (Breeze), read from the screen --------------------------------------

// run-on-desktop.sh says when the desktop's title bars are Breeze's, drawn by KWin.
bool BreezeTitleBars() {
    return qEnvironmentVariable("CHROMAKOD_TITLE_BARS") == QLatin1String("breeze");
}

// A title bar as the screen shows it, and the buttons at its right end, left to right: Breeze
// puts minimise, maximise and close there, in that order, and draws a button the window can't
// use greyed out or not at all.
struct TDrawnTitleBar {
    QRect bar;
    QList<QRect> buttons;
    QList<bool> greyed;

    int Live() const { return int(greyed.count(false)); }

    // The first of two or more buttons, when it works.
    std::optional<QPoint> Minimise() const {
        if (buttons.size() < 2 || greyed.front()) {
            return std::nullopt;
        }
        return buttons.front().center();
    }

    QString Describe() const {
        QStringList parts;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            parts << (greyed[i] ? QStringLiteral("greyed") : QStringLiteral("live"));
        }
        return QStringLiteral("[%1]").arg(parts.join(QLatin1Char(' ')));
    }
};

// The title bar over a window's client area on `screen`: the rows above the client area in the
// colour most of the row next to it has. Its glyphs are the runs of columns that show ink (a
// third of the range lighter or darker than the bar) in its middle half, runs less than a fifth
// of the bar's height apart joined. The buttons are the glyphs from the right end inward, each at
// most half the bar's height wide and less than the bar's height from the next; the caption, a
// wider glyph, ends them. A button is greyed out when its ink is under two thirds of the
// close button's.
TDrawnTitleBar ReadTitleBar(const QImage& screen, const QRect& client) {
    TDrawnTitleBar drawn;
    const int left = std::max(0, client.left());
    const int right = std::min(screen.width() - 1, client.right());
    const int next = client.top() - 2;
    if (next < 1 || next >= screen.height() || right - left < 16) {
        return drawn;
    }
    auto at = [&screen](int x, int y) { return screen.pixel(x, y) | 0xff000000u; };
    QHash<QRgb, int> counts;
    for (int x = left; x <= right; ++x) {
        ++counts[at(x, next)];
    }
    QRgb colour = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        colour = it.value() > counts.value(colour) ? it.key() : colour;
    }
    auto barRow = [&](int y) {
        int alike = 0;
        for (int x = left; x <= right; ++x) {
            const QRgb seen = at(x, y);
            alike += std::abs(qRed(seen) - qRed(colour)) <= 8 &&
                     std::abs(qGreen(seen) - qGreen(colour)) <= 8 &&
                     std::abs(qBlue(seen) - qBlue(colour)) <= 8;
        }
        return 2 * alike >= right - left + 1;
    };
    int top = next;
    while (top > 0 && barRow(top - 1)) {
        --top;
    }
    drawn.bar = QRect(QPoint(left, top), QPoint(right, client.top() - 1));
    const int height = drawn.bar.height();
    QList<int> ink(right - left + 1, 0);
    for (int y = top + height / 4; y <= top + 3 * height / 4; ++y) {
        for (int x = left; x <= right; ++x) {
            ink[x - left] = std::max(ink[x - left], std::abs(qGray(at(x, y)) - qGray(colour)));
        }
    }
    struct TGlyph {
        int first;
        int last;
        int strongest;
    };
    QList<TGlyph> glyphs;
    constexpr int Border = 2;
    for (int x = Border; x < ink.size() - Border; ++x) {
        if (ink[x] < 255 / 3) {
            continue;
        }
        if (!glyphs.isEmpty() && x - glyphs.back().last <= std::max(2, height / 5)) {
            glyphs.back().last = x;
            glyphs.back().strongest = std::max(glyphs.back().strongest, ink[x]);
        } else {
            glyphs.append({x, x, ink[x]});
        }
    }
    QList<TGlyph> buttons;
    int edge = int(ink.size()) - 1;
    for (auto glyph = glyphs.crbegin(); glyph != glyphs.crend(); ++glyph) {
        if (glyph->last - glyph->first + 1 > height / 2 || edge - glyph->last > height) {
            break;
        }
        buttons.prepend(*glyph);
        edge = glyph->first;
    }
    for (const TGlyph& button : buttons) {
        drawn.buttons << QRect(left + button.first, top, button.last - button.first + 1, height);
        drawn.greyed << (3 * button.strongest < 2 * buttons.back().strongest);
    }
    return drawn;
}

// A picture of a title bar into the folder CHROMAKOD_DESKTOP_SHOTS names, to look at.
void SaveTitleBarShot(const QImage& screen, const TDrawnTitleBar& drawn, const QString& what) {
    const QString folder = qEnvironmentVariable("CHROMAKOD_DESKTOP_SHOTS");
    if (!folder.isEmpty() && drawn.bar.isValid()) {
        screen.copy(drawn.bar.adjusted(-4, -4, 4, 4))
            .save(folder + QLatin1Char('/') + what + QStringLiteral(" title bar.png"));
    }
}

// Brings the program back as a task bar does when the player clicks its entry: KWin activates
// the main window (through its scripting, on the session's bus), and with it what it minimised
// with it.
void ActivateMainWindowAsTaskBar() {
    static int activations = 0;
    const QString name = QStringLiteral("chromakod-activate-%1").arg(++activations);
    QTemporaryFile script(QDir::temp().filePath(QStringLiteral("chromakod-XXXXXX.js")));
    QVERIFY(script.open());
    // KWin 5.27 lists clients and has an active client, KWin 6 windows and an active window.
    script.write(QStringLiteral("const windows = workspace.windowList ? workspace.windowList()"
                                " : workspace.clientList();\n"
                                "for (const window of windows) {\n"
                                "    if (window.pid === %1 && !window.transient) {\n"
                                "        if (\"activeWindow\" in workspace) {\n"
                                "            workspace.activeWindow = window;\n"
                                "        } else {\n"
                                "            workspace.activeClient = window;\n"
                                "        }\n"
                                "    }\n"
                                "}\n")
                     .arg(QCoreApplication::applicationPid())
                     .toUtf8());
    script.close();
    auto call = [](const QString& path, const QString& method, const QStringList& arguments) {
        return Run(QStringLiteral("dbus-send"),
                   QStringList{"--session", "--print-reply", "--dest=org.kde.KWin", path, method} +
                       arguments);
    };
    const QString loaded =
        call(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting.loadScript"),
             {QStringLiteral("string:") + script.fileName(), QStringLiteral("string:") + name});
    static const QRegularExpression id(QStringLiteral("int32 (\\d+)"));
    const QString number = id.match(loaded).captured(1);
    QVERIFY2(!number.isEmpty(), qPrintable(QStringLiteral("KWin loaded no script: ") + loaded));
    // KWin 6 runs a script by its own object, KWin 5.27 every script loaded.
    if (call(QStringLiteral("/Scripting/Script") + number,
             QStringLiteral("org.kde.kwin.Script.run"), {})
            .contains(QStringLiteral(" failed: "))) {
        call(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting.start"), {});
    }
    Settle();
    call(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting.unloadScript"),
         {QStringLiteral("string:") + name});
}

// ---- Checks common to every window -------------------------------------------------------

struct TOpening {
    QString what;
    QRect frame;  // X11 only
};

class TDesktopChecks {
  public:
    QStringList problems;
    QList<TOpening> openings;

    void Expect(bool holds, const QString& what, const QString& problem) {
        if (!holds) {
            problems << what + QStringLiteral(": ") + problem;
        }
    }

    // A maximise request through Qt (as Qt's own title bar makes it) and, on X11, a
    // double-click on the window manager's title bar; the window keeps its size and state.
    void RequestMaximise(QWidget* window, const QString& what) {
        const QSize size = window->size();
        qInfo("asking %s to maximise", qPrintable(what));
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        Settle();
        window->update();
        Settle();
        Expect(window->size() == size, what,
               QStringLiteral("size changed after a maximise request"));
        Expect(!(window->windowHandle()->windowStates() & Qt::WindowMaximized), what,
               QStringLiteral("stays maximised"));
        if (OnX11()) {
            // The window manager may still draw the button; it must not offer the action.
            const QString actions =
                Property(window->winId(), QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
            Expect(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), what,
                   QStringLiteral("the window manager offers to maximise it: %1")
                       .arg(actions.trimmed()));
            const QRect frame = X11FrameOf(window->winId());
            qInfo("double-clicking the title bar of %s", qPrintable(what));
            X11Click(X11TitleBarOf(window->winId()), 2);
            Expect(X11FrameOf(window->winId()) == frame, what,
                   QStringLiteral("a title-bar double-click moved or resized it"));
        }
    }

    void CheckIdentity(QWidget* window, const QString& what, bool ownsIcon) {
        if (ownsIcon) {
            QList<int> sizes;
            for (QSize size : window->windowIcon().availableSizes()) {
                sizes << size.width();
            }
            Expect(sizes == IconSizes, what, QStringLiteral("icon sizes %1").arg(Join(sizes)));
        } else {
            Expect(window->windowIcon().isNull(), what, QStringLiteral("has an icon"));
        }
        if (!OnX11()) {
            // Qt 6.11 writes an icon's pixels with straight alpha in a format the protocol
            // reads as premultiplied: a compositor that can find the icon by its theme name
            // must be given that name first.
            const std::optional<QMap<QString, QString>> icons = IconNamesInLog();
            if (ownsIcon && icons.has_value()) {
                const QString main = ToplevelsInLog().first;
                Expect(icons->value(main) == QGuiApplication::desktopFileName(), what,
                       icons->contains(main)
                           ? QStringLiteral("icon handed over as \"%1\"").arg(icons->value(main))
                           : QStringLiteral("no icon handed over"));
            }
            return;
        }
        const QString windowClass = Property(window->winId(), QStringLiteral("WM_CLASS"));
        Expect(windowClass.endsWith(QStringLiteral("\"") + ExpectedWindowClass +
                                    QStringLiteral("\"\n")),
               what, QStringLiteral("window class %1").arg(windowClass.trimmed()));
        // On a scaled screen Qt hands over each icon at its size in device pixels.
        const QList<int> sizes = X11IconSizesOf(window->winId());
        Expect(window->devicePixelRatio() != 1 || sizes == (ownsIcon ? X11IconSizes : QList<int>{}),
               what, QStringLiteral("_NET_WM_ICON sizes %1").arg(Join(sizes)));
    }

    // Centred on the work area, except that a frame too large for it keeps its title bar and
    // left edge there.
    void CheckCentred(QWidget* window, const QString& what) {
        if (!OnX11()) {
            openings << TOpening{what, {}};
            return;
        }
        const QRect frame = X11FrameOf(window->winId());
        const QRect area = X11WorkArea();
        QRect place = frame;
        place.moveCenter(area.center());
        place.moveTopLeft({std::max(place.left(), area.left()), std::max(place.top(), area.top())});
        const QPoint offset = frame.topLeft() - place.topLeft();
        Expect(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1, what,
               QStringLiteral("frame %1 is off its place in the work area %2 by %3, %4")
                   .arg(Describe(frame), Describe(area))
                   .arg(offset.x())
                   .arg(offset.y()));
        for (const TOpening& earlier : openings) {
            Expect(earlier.what != what || earlier.frame == frame, what,
                   QStringLiteral("frame %1 at this opening, %2 at an earlier one")
                       .arg(Describe(frame), Describe(earlier.frame)));
        }
        openings << TOpening{what, frame};
    }

    // A box or dialog opens centred over the main window whenever the main window is where the
    // program put it, whole on the work area. On X11 the frames are read from the server; on a
    // Wayland desktop that takes input both windows are found on its screen, and their client
    // areas, under title bars alike, are centred the same.
    void CheckOverMainWindow(QWidget* modal, const QString& what) {
        if (!TakesInput() || (OnX11() && !X11WorkArea().contains(X11FrameOf(frmMain->winId())))) {
            return;
        }
        const std::optional<QRect> main =
            OnX11() ? X11FrameOf(frmMain->winId()) : ClientOnScreen(frmMain, MainWindowLandmark());
        const std::optional<QRect> box =
            OnX11() ? X11FrameOf(modal->winId()) : ClientOnScreen(modal, DefaultButtonPoint(modal));
        Expect(main && box, what, QStringLiteral("it or the main window was not found on screen"));
        if (!main || !box) {
            return;
        }
        const int tolerance = OnX11() ? 1 : 2;
        const QPoint offset = box->center() - main->center();
        Expect(std::abs(offset.x()) <= tolerance && std::abs(offset.y()) <= tolerance, what,
               QStringLiteral("%1 is not centred over the main window's %2: off by %3, %4")
                   .arg(Describe(*box), Describe(*main))
                   .arg(offset.x())
                   .arg(offset.y()));
    }

    // The buttons the desktop's title bar offers, where the program can read them back.
    void CheckTitleBarButtons(QWidget* window, const QString& what) {
        if (QtDrawsGnomeTitleBars() && TakesInput()) {
            const QPoint inside =
                window == frmMain ? MainWindowLandmark() : DefaultButtonPoint(window);
            // A compositor under load may show the window's newest frame a moment late.
            std::optional<QRect> client = ClientOnScreen(window, inside);
            for (int retry = 0; !client && retry < 3; ++retry) {
                Settle();
                client = ClientOnScreen(window, inside);
            }
            Expect(client.has_value(), what, QStringLiteral("not found on screen"));
            // Of the buttons the window offers, those the desktop's layout shows.
            const QString layout = qEnvironmentVariable("CHROMAKOD_BUTTON_LAYOUT",
                                                        QStringLiteral("minimize,maximize,close"));
            const QStringList offered = ExpectedTitleBarButtons(what);
            const int expected = int(offered.contains(QStringLiteral("minimise")) &&
                                     layout.contains(QLatin1String("minimize"))) +
                                 int(offered.contains(QStringLiteral("close")) &&
                                     layout.contains(QLatin1String("close")));
            const int buttons =
                client ? GnomeTitleBarButtonCount(InputScreen(), *client, ShownRatio(window))
                       : expected;
            Expect(buttons == expected, what,
                   QStringLiteral("Qt's title bar shows %1 buttons, not %2")
                       .arg(buttons)
                       .arg(expected));
            return;
        }
        if (!MutterDrawsTitleBars()) {
            return;
        }
        const QStringList buttons = X11TitleBarButtonsOf(window->winId());
        const QStringList expected = ExpectedTitleBarButtons(what);
        Expect(buttons == expected, what,
               QStringLiteral("title bar offers [%1], not [%2]")
                   .arg(buttons.join(QLatin1Char(' ')), expected.join(QLatin1Char(' '))));
    }

    // The title bar KWin draws over `window`, read from the screen.
    std::optional<TDrawnTitleBar> DrawnTitleBar(QWidget* window, const QString& what) {
        const QPoint inside = window == frmMain ? MainWindowLandmark() : DefaultButtonPoint(window);
        const std::optional<QRect> client = ClientOnScreen(window, inside);
        Expect(client.has_value(), what, QStringLiteral("not found on screen"));
        if (!client) {
            X11Screenshot(what + QStringLiteral(" not found"));
            return std::nullopt;
        }
        const QImage screen = InputScreen();
        const TDrawnTitleBar drawn = ReadTitleBar(screen, *client);
        SaveTitleBarShot(screen, drawn, what);
        qInfo("%s: title bar %s, buttons %s", qPrintable(what), qPrintable(Describe(drawn.bar)),
              qPrintable(drawn.Describe()));
        return drawn;
    }

    // Every window shows a minimise and a close button that work, any other greyed out. Boxes
    // and dialogs too: KWin gives every window but a panel's popup a minimise, whatever the
    // program asks.
    void CheckDrawnButtons(const TDrawnTitleBar& drawn, const QString& what) {
        Expect(drawn.Live() == 2 && drawn.Minimise().has_value() && !drawn.greyed.back(), what,
               QStringLiteral("title bar %1 shows the buttons %2, not a minimise and a close")
                   .arg(Describe(drawn.bar), drawn.Describe()));
    }

    // Whether the window shows on the desktop: on X11 as the window manager has it, on Wayland
    // by its picture on the screen.
    static bool Shown(QWidget* window) {
        if (OnX11()) {
            return !X11Minimised(window->winId());
        }
        const QPoint inside = window == frmMain ? MainWindowLandmark() : DefaultButtonPoint(window);
        return LocateInScreenshot(window, inside).has_value();
    }

    // After `minimise` minimised a box, one step of the player's brings it back over the main
    // window: none where the program undid the minimise; a click on the main window where the
    // box went alone; where the whole game went (KWin 6), the main window's entry in the task
    // bar. Returns whether the box was off the screen or lost the keyboard meanwhile.
    bool ExpectBackAfterMinimise(QWidget* modal, const QString& what,
                                 const std::function<void()>& minimise) {
        bool lostKeyboard = false;
        const QMetaObject::Connection focus = QObject::connect(
            qApp, &QGuiApplication::focusWindowChanged, qApp, [&lostKeyboard](QWindow* window) {
                lostKeyboard = lostKeyboard || window == frmMain->windowHandle();
            });
        minimise();
        Settle();
        QObject::disconnect(focus);
        X11Screenshot(what + QStringLiteral(" minimised"));
        const bool left = !Shown(modal);
        if (left) {
            if (Shown(frmMain)) {
                qInfo("%s was minimised alone; clicking the main window", qPrintable(what));
                const std::optional<QRect> main = ClientOnScreen(frmMain, MainWindowLandmark());
                if (main) {
                    X11Click(main->topLeft() + MainWindowPoint() * ShownRatio(frmMain));
                }
            } else {
                qInfo(
                    "%s was minimised with the main window; activating the main window as a "
                    "task bar does",
                    qPrintable(what));
                ActivateMainWindowAsTaskBar();
            }
        }
        Expect(QTest::qWaitFor([modal] { return Shown(modal); }, ShowMilliseconds), what,
               QStringLiteral("not back on screen after the minimise"));
        X11Screenshot(what + QStringLiteral(" back"));
        Expect(Shown(frmMain), what,
               QStringLiteral("the main window is not back on screen after the box's minimise"));
        CheckOverMainWindow(modal, what);
        return left || lostKeyboard;
    }

    // A click on the main window while `modal` is open, then Enter, through the desktop; with
    // `minimiseFirst`, on Wayland, the box is first asked to minimise, as the compositor's title
    // bar may (no Wayland program can tell it that a box must not be). Enter must answer the
    // box: returns whether it closed.
    bool AnswerAfterMainWindowClick(QWidget* modal, const QString& what, bool minimiseFirst) {
        if (!TakesInput()) {
            return false;
        }
        if (minimiseFirst && !OnX11()) {
            qInfo("asking %s to minimise", qPrintable(what));
            // Whatever the compositor minimised with it, the box comes back over the main window.
            ExpectBackAfterMinimise(modal, what, [modal] { modal->showMinimized(); });
        }
        const std::optional<QRect> main = ClientOnScreen(frmMain, MainWindowLandmark());
        const std::optional<QPoint> at =
            main ? std::optional(main->topLeft() + MainWindowPoint() * ShownRatio(frmMain))
                 : std::nullopt;
        Expect(at.has_value(), what, QStringLiteral("the main window was not found on screen"));
        if (!at) {
            return false;
        }
        qInfo("clicking the main window under %s, then Enter", qPrintable(what));
        X11Click(*at);
        PressKey(QStringLiteral("Return"));
        const bool answered = QTest::qWaitFor([modal] { return !modal->isVisible(); });
        Expect(
            answered, what,
            QStringLiteral("Enter after a click on the main window%1 did not answer it")
                .arg(minimiseFirst ? QStringLiteral(" (the box asked to minimise)") : QString()));
        return answered;
    }

    // A box or dialog: a transient child of the main window, above it even after the user
    // clicks the main window, without an icon, centred, and unchanged by maximise requests.
    void CheckModal(QWidget* modal, const QString& what) {
        Expect(QTest::qWaitForWindowExposed(modal), what, QStringLiteral("never shown"));
        Settle();
        Expect(modal->windowHandle()->transientParent() == frmMain->windowHandle(), what,
               QStringLiteral("Qt knows no transient parent"));
        if (OnX11()) {
            const QList<qulonglong> owner =
                NumbersAfterEquals(Property(modal->winId(), QStringLiteral("WM_TRANSIENT_FOR")));
            Expect(owner == QList<qulonglong>{frmMain->winId()}, what,
                   QStringLiteral("WM_TRANSIENT_FOR is %1, not the main window %2")
                       .arg(owner.isEmpty() ? QStringLiteral("unset")
                                            : QString::number(owner.front(), 16))
                       .arg(frmMain->winId(), 0, 16));
        } else {
            const TToplevels toplevels = ToplevelsInLog();
            Expect(!toplevels.first.isEmpty() && toplevels.latest != toplevels.first &&
                       toplevels.parents.value(toplevels.latest) == toplevels.first,
                   what, QStringLiteral("xdg_toplevel.set_parent did not name the main window"));
        }
        CheckIdentity(modal, what, false);
        CheckCentred(modal, what);
        CheckOverMainWindow(modal, what);
        CheckTitleBarButtons(modal, what);
        RequestMaximise(modal, what);
        if (OnX11()) {
            qInfo("clicking the main window under %s", qPrintable(what));
            X11Click(X11FrameOf(frmMain->winId()).topLeft() + QPoint(4, 4) +
                     QPoint(0, X11FrameOf(frmMain->winId()).height() / 2));
            const QList<qulonglong> stacking = X11StackingBottomToTop();
            Expect(stacking.indexOf(modal->winId()) > stacking.indexOf(frmMain->winId()), what,
                   QStringLiteral("the main window was stacked over it after a click"));
        }
        Expect(modal->isVisible(), what, QStringLiteral("closed by the checks"));
    }

    static QString Join(const QList<int>& values) {
        QStringList texts;
        for (int value : values) {
            texts << QString::number(value);
        }
        return QStringLiteral("[%1]").arg(texts.join(QLatin1Char(' ')));
    }

    static QString Describe(const QRect& box) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(box.x())
            .arg(box.y())
            .arg(box.width())
            .arg(box.height());
    }
};

QPushButton* ButtonLabelled(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Runs `open`, which brings up one modal window, hands that window to `check` while it is up,
// and closes it by its button labelled `close` unless `check` answered it (returns true).
// Returns whether a window was seen.
bool WhileOpen(const QString& close, const std::function<void()>& open,
               const std::function<bool(QWidget*)>& check) {
    // A window shown again while it is being answered (Qt shows a window anew after a
    // minimise) is the same opening.
    QPointer<QWidget> answering;
    TModalAnswerer answerer([&](QWidget* modal) {
        if (answering == modal) {
            return;
        }
        answering = modal;
        if (check(modal)) {
            return;
        }
        if (QPushButton* button = ButtonLabelled(modal, close)) {
            button->click();
        } else {
            modal->windowHandle()->close();
        }
    });
    open();
    // Where assistive technology listens, a box that Enter brings up waits a moment after it.
    (void)QTest::qWaitFor([] { return !frmMain->FinishingKeyPress(); });
    return answerer.Answered();
}

// Runs `open`, which brings up one modal window, checks that window while it is up, and closes
// it by its button labelled `close`. Returns whether a window was seen.
bool CheckWhileOpen(TDesktopChecks& checks, const QString& what, const QString& close,
                    const std::function<void()>& open, bool minimiseFirst = false) {
    return WhileOpen(close, open, [&](QWidget* modal) {
        checks.CheckModal(modal, what);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const int captionWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
            checks.Expect(
                box->width() >= captionWidth + TitleBarButtonsRoom, what,
                QStringLiteral("%1 px wide, too narrow for its caption").arg(box->width()));
        }
        return checks.AnswerAfterMainWindowClick(modal, what, minimiseFirst);
    });
}

// In the game StartProgram(Seed) began, with a secret the computer finds on row 2: plays the
// rows before `row` and enters a wrong guess on `row`, short of the Enter that plays it.
void PlayUpToRow(int row) {
    const std::optional<TCode> secret =
        SecretFoundOnRow(ComputerFirstGuess(Seed), ComputerSolvesOnRow);
    QVERIFY(secret.has_value());
    TGamePlayer player;
    player.ChooseSecret(*secret);
    QCOMPARE(player.PressEnter().size(), 0u);
    for (int played = 1; played < row; ++played) {
        player.EnterGuess(played, WrongGuess(played, frmMain->SecretOfComputer()));
        QCOMPARE(player.PressEnter().size(), 0u);
    }
    player.EnterGuess(row, WrongGuess(row, frmMain->SecretOfComputer()));
}

// Every kind of box and dialog, with the way a player brings it up in a game just started and
// the button that closes it.
struct TModalKind {
    QString what;
    QString close;
    std::function<void()> open;
};

void TriggerMenuItem(const QString& name) {
    auto* item = frmMain->findChild<QAction*>(name);
    QVERIFY(item != nullptr);
    item->trigger();
}

const QList<TModalKind>& ModalKinds() {
    static const QList<TModalKind> kinds = {
        {QStringLiteral("refusal box"), QStringLiteral("OK"),
         [] { QTest::keyClick(frmMain, Qt::Key_Return); }},
        {QStringLiteral("mnGameRules"), QStringLiteral("OK"),
         [] { TriggerMenuItem(QStringLiteral("mnGameRules")); }},
        {QStringLiteral("mnAbout"), QStringLiteral("OK"),
         [] { TriggerMenuItem(QStringLiteral("mnAbout")); }},
        // Last: it ends the game.
        {QStringLiteral("play-on question"), QStringLiteral("Нет"),
         [] {
             PlayUpToRow(ComputerSolvesOnRow);
             QTest::keyClick(frmMain, Qt::Key_Return);
         }},
    };
    return kinds;
}

// ---- Window-manager state (X11) ----------------------------------------------------------

// What the program itself asks of the window manager: the functions field of
// _MOTIF_WM_HINTS (flags, functions, decorations, ...), if the functions flag is set.
constexpr qulonglong MotifFunctionsFlag = 1;
constexpr qulonglong MotifMinimise = 1u << 3;
constexpr qulonglong MotifMaximise = 1u << 4;
constexpr qulonglong MotifAll = 1;

std::optional<qulonglong> X11MotifFunctions(WId window) {
    const QList<qulonglong> hints =
        NumbersAfterEquals(Property(window, QStringLiteral("_MOTIF_WM_HINTS")));
    if (hints.size() < 2 || !(hints[0] & MotifFunctionsFlag)) {
        return std::nullopt;
    }
    return hints[1];
}

// ---- Checks of a box or dialog against its main window ------------------------------------

// The main window lies wholly on the work area when it can, centred.
void CheckMainWindowPlaced(TDesktopChecks& checks) {
    checks.CheckCentred(frmMain, QStringLiteral("main window"));
    if (!OnX11()) {
        return;
    }
    const QRect frame = X11FrameOf(frmMain->winId());
    const QRect area = X11WorkArea();
    checks.Expect(
        area.contains(frame) || frame.width() > area.width() || frame.height() > area.height(),
        QStringLiteral("main window"),
        QStringLiteral("frame %1 is not wholly on the work area %2")
            .arg(TDesktopChecks::Describe(frame), TDesktopChecks::Describe(area)));
}

// The title-bar actions: the main window can be minimised, nothing can be maximised, and the
// program asks for no minimise on a box or dialog. Window managers that offer minimise on
// every window whatever the program asks (KWin, openbox) are noted; minimiseRequests checks
// the way back there.
void CheckOfferedActions(TDesktopChecks& checks, QWidget* window, const QString& what,
                         bool isMain) {
    const QStringList actions = X11AllowedActions(window->winId());
    const QString offered = actions.join(QLatin1Char(' '));
    for (const QString& maximise :
         {QStringLiteral("MAXIMIZE_HORZ"), QStringLiteral("MAXIMIZE_VERT")}) {
        checks.Expect(!actions.contains(maximise), what,
                      QStringLiteral("the window manager offers %1: %2").arg(maximise, offered));
    }
    const std::optional<qulonglong> functions = X11MotifFunctions(window->winId());
    checks.Expect(functions.has_value() && !(*functions & (MotifAll | MotifMaximise)), what,
                  QStringLiteral("_MOTIF_WM_HINTS lets it be maximised"));
    if (isMain) {
        checks.Expect(actions.contains(QStringLiteral("MINIMIZE")), what,
                      QStringLiteral("can't be minimised: %1").arg(offered));
        return;
    }
    checks.Expect(functions.has_value() && !(*functions & MotifMinimise), what,
                  QStringLiteral("_MOTIF_WM_HINTS lets it be minimised"));
    if (actions.contains(QStringLiteral("MINIMIZE"))) {
        qInfo("the window manager offers to minimise %s all the same", qPrintable(what));
    }
}

// A minimise request as a task bar or a title-bar button makes it (WM_CHANGE_STATE). Either
// the box stays up, or a player's activation of the main window brings it back: a click on
// the main window, or on its task-bar entry when the game went with the box.
void CheckMinimiseRequest(TDesktopChecks& checks, QWidget* modal, const QString& what) {
    const WId box = modal->winId();
    const WId main = frmMain->winId();
    qInfo("asking the window manager to minimise %s", qPrintable(what));
    Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(box)});
    Settle();
    X11Screenshot(what + QStringLiteral(" minimise request"));
    if (X11Minimised(box)) {
        const bool withMain = X11Minimised(main);
        qInfo("%s was minimised%s; activating the main window", qPrintable(what),
              withMain ? " with the main window" : "");
        if (withMain) {
            Run(QStringLiteral("xdotool"),
                {QStringLiteral("windowactivate"), QString::number(main)});
            Settle();
        } else {
            X11Click(X11FrameOf(main).topLeft() + QPoint(4, X11FrameOf(main).height() / 2));
        }
    }
    X11Screenshot(what + QStringLiteral(" after"));
    checks.Expect(!X11Minimised(box), what, QStringLiteral("stays minimised"));
    checks.Expect(!X11Minimised(main), what, QStringLiteral("the main window stays minimised"));
    const QList<qulonglong> stacking = X11StackingBottomToTop();
    checks.Expect(stacking.indexOf(box) > stacking.indexOf(main), what,
                  QStringLiteral("not over the main window after the minimise request"));
    checks.Expect(modal->isVisible(), what, QStringLiteral("closed by the minimise request"));
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        StartProgram(Seed);
        QVERIFY2(QTest::qWaitForWindowExposed(frmMain), "the main window never appeared");
        Settle();
    }

    // The window system the program picked for the session (the desktop runner says which
    // it must be), or the one the user named.
    void windowSystem() {
        const QString expected = qEnvironmentVariable("CHROMAKOD_EXPECTED_PLATFORM");
        if (expected.isEmpty()) {
            QSKIP("the desktop runner expects no particular window system");
        }
        QCOMPARE(QGuiApplication::platformName(), expected);
    }

    // At the scale the desktop runs at ($CHROMAKOD_SCALE), the main window is drawn at the
    // screen's resolution: Qt's buffer has the screen's pixels, not a picture the compositor
    // enlarges (blurred at fractions such as 150 %).
    void drawnAtScreenScale() {
        if (!qEnvironmentVariableIsSet("CHROMAKOD_SCALE")) {
            QSKIP("the desktop runner names no scale");
        }
        const qreal scale = qEnvironmentVariable("CHROMAKOD_SCALE").toDouble();
        QCOMPARE(frmMain->windowHandle()->devicePixelRatio(), scale);
        X11Screenshot(QStringLiteral("main window at %1").arg(scale));
    }

    // Every device pixel of every window is painted at that scale: a pixel the program leaves
    // transparent in the picture it hands the compositor shows the desktop through the window
    // (Qt 6.11 on Wayland left one at the edges of labels that end inside a device pixel).
    void coversAllPixelsAtScreenScale() {
        if (!qEnvironmentVariableIsSet("CHROMAKOD_SCALE")) {
            QSKIP("the desktop runner names no scale");
        }
        const auto check = [this](QWidget* window, const QString& what) {
            Settle();
            const QImage drawn = window->backingStore()->handle()->toImage();
            const int transparent = TransparentPixels(drawn);
            checks.Expect(!drawn.isNull() && transparent == 0, what,
                          QStringLiteral("%1 transparent pixels in the %2 x %3 picture drawn of "
                                         "a %4 x %5 window")
                              .arg(transparent)
                              .arg(drawn.width())
                              .arg(drawn.height())
                              .arg(window->width())
                              .arg(window->height()));
            const QString folder = qEnvironmentVariable("CHROMAKOD_DESKTOP_SHOTS");
            if (!folder.isEmpty()) {
                drawn.save(folder + QLatin1Char('/') + what + QStringLiteral(" as drawn.png"));
            }
        };
        check(frmMain, QStringLiteral("main window"));
        for (const TModalKind& kind : ModalKinds().mid(0, 3)) {
            QVERIFY2(WhileOpen(kind.close, kind.open,
                               [&](QWidget* modal) {
                                   check(modal, kind.what);
                                   return false;
                               }),
                     qPrintable(kind.what + QStringLiteral(" did not open")));
        }
        VerifyNoProblems();
    }

    void mainWindow() {
        // Scaled, the window is taller than the test's screen: placed, it must keep its title
        // bar on the screen.
        if (OnX11() && frmMain->devicePixelRatio() != 1) {
            QVERIFY2(X11FrameOf(frmMain->winId()).height() > X11WorkArea().height(),
                     "the scaled main window fits the screen, so nothing tries a larger one");
        }
        checks.CheckIdentity(frmMain, QStringLiteral("main window"), true);
        checks.CheckCentred(frmMain, QStringLiteral("main window"));
        checks.CheckTitleBarButtons(frmMain, QStringLiteral("main window"));
        // A compositor that follows the requests moves a window it can't enlarge to the
        // screen's corner; withdrawn, they must leave the window where the desktop placed it.
        const bool seen = !OnX11() && TakesInput();
        const std::optional<QRect> placed =
            seen ? ClientOnScreen(frmMain, MainWindowLandmark()) : std::nullopt;
        checks.Expect(!seen || placed.has_value(), QStringLiteral("main window"),
                      QStringLiteral("not found on screen"));
        checks.RequestMaximise(frmMain, QStringLiteral("main window"));
        if (!OnX11()) {
            // A full-screen request is followed the same way on Wayland.
            const QSize size = frmMain->size();
            frmMain->windowHandle()->setWindowStates(Qt::WindowFullScreen);
            Settle();
            checks.Expect(frmMain->size() == size, QStringLiteral("main window"),
                          QStringLiteral("size changed after a full-screen request"));
        }
        if (placed) {
            const std::optional<QRect> after = ClientOnScreen(frmMain, MainWindowLandmark());
            checks.Expect(after == placed, QStringLiteral("main window"),
                          QStringLiteral("at %1 after the maximise and full-screen requests, at "
                                         "%2 before")
                              .arg(after ? TDesktopChecks::Describe(*after)
                                         : QStringLiteral("no place on screen"),
                                   TDesktopChecks::Describe(*placed)));
        }
        VerifyNoProblems();
    }

    // Two refusals of the untouched secret, then a game the computer wins on row 2.
    void messageBoxes() {
        for (int opening = 0; opening < OpeningsPerDialog; ++opening) {
            QVERIFY2(CheckWhileOpen(
                         checks, QStringLiteral("refusal box"), QStringLiteral("OK"),
                         [] { QTest::keyClick(frmMain, Qt::Key_Return); }, opening > 0),
                     "Enter on an untouched secret brought up no box");
        }
        PlayUpToRow(ComputerSolvesOnRow);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(CheckWhileOpen(checks, QStringLiteral("play-on question"), QStringLiteral("Нет"),
                                [] { QTest::keyClick(frmMain, Qt::Key_Return); }),
                 "the computer's win brought up no question");
        VerifyNoProblems();
    }

    void dialogs_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("rules") << QStringLiteral("mnGameRules");
        QTest::newRow("about") << QStringLiteral("mnAbout");
    }

    void dialogs() {
        QFETCH(QString, menuItem);
        auto* item = frmMain->findChild<QAction*>(menuItem);
        QVERIFY(item != nullptr);
        for (int opening = 0; opening < OpeningsPerDialog; ++opening) {
            QVERIFY2(CheckWhileOpen(
                         checks, menuItem, QStringLiteral("OK"), [item] { item->trigger(); },
                         opening > 0),
                     "the menu command opened no dialog");
        }
        VerifyNoProblems();
    }

    // Window managers place a new window as it is mapped, and a frame learnt too early put it
    // off its place in some starts: the program is started several times (each a process of
    // its own running placementInThisStart), and every window must sit at one place in all.
    void placementOverStarts() {
        if (InOneStart()) {
            QSKIP("one start of placementOverStarts");
        }
        if (!OnX11()) {
            QSKIP("on Wayland the program does not learn where its windows are");
        }
        const int starts = qEnvironmentVariableIsSet("CHROMAKOD_DESKTOP_STARTS")
                               ? qEnvironmentVariableIntValue("CHROMAKOD_DESKTOP_STARTS")
                               : DefaultStarts;
        QMap<QString, QString> firstPlaces;
        int startsOffPlace = 0;
        // Each start meets the desktop as a program started on its own does: with no other
        // window of the program's up (a window already up hides the race).
        frmMain->hide();
        for (int start = 1; start <= starts; ++start) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(OneStartVariable), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {"placementInThisStart"});
            QVERIFY(child.waitForFinished(OneStartMilliseconds));
            const QString output = QString::fromLocal8Bit(child.readAll());
            QStringList problems;
            static const QRegularExpression placed(QStringLiteral("placed (.+) at (.+)$"),
                                                   QRegularExpression::MultilineOption);
            for (const QRegularExpressionMatch& match : placed.globalMatch(output)) {
                const QString first = firstPlaces.value(match.captured(1), match.captured(2));
                firstPlaces.insert(match.captured(1), first);
                if (first != match.captured(2)) {
                    problems << QStringLiteral("%1 at %2, at %3 in the first start")
                                    .arg(match.captured(1), match.captured(2), first);
                }
            }
            if (child.exitCode() != 0 || firstPlaces.isEmpty()) {
                // Qt Test cuts long messages: the start's own report goes to the log whole.
                qInfo("start %d failed:\n%s", start, qPrintable(output));
                problems << QStringLiteral("failed (its output is above)");
            }
            startsOffPlace += problems.isEmpty() ? 0 : 1;
            for (const QString& problem : problems) {
                checks.problems << QStringLiteral("start %1: %2").arg(start).arg(problem);
            }
        }
        qInfo("%d of %d starts with a window off its place", startsOffPlace, starts);
        frmMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmMain));
        VerifyNoProblems();
    }

    // One start of placementOverStarts: the main window and every kind of box at its first
    // opening (the walk above checks the later ones), with where each one was.
    void placementInThisStart() {
        if (!InOneStart()) {
            QSKIP("run by placementOverStarts");
        }
        CheckMainWindowPlaced(checks);
        X11Screenshot(QStringLiteral("main-window"));
        qInfo("placed main window at %s",
              qPrintable(TDesktopChecks::Describe(X11FrameOf(frmMain->winId()))));
        ForEveryModalKind([this](QWidget* modal, const QString& what) {
            checks.CheckCentred(modal, what);
            checks.CheckOverMainWindow(modal, what);
            X11Screenshot(what);
            qInfo("placed %s at %s", qPrintable(what),
                  qPrintable(TDesktopChecks::Describe(X11FrameOf(modal->winId()))));
        });
        VerifyNoProblems();
    }

    // What the window manager offers on each window's title bar and menu (X11).
    void titleBarActions() {
        if (!OnX11()) {
            QSKIP("_NET_WM_ALLOWED_ACTIONS is X11's");
        }
        StartAnew();
        CheckOfferedActions(checks, frmMain, QStringLiteral("main window"), true);
        ForEveryModalKind([this](QWidget* modal, const QString& what) {
            CheckOfferedActions(checks, modal, what, false);
        });
        VerifyNoProblems();
    }

    // A minimise request on every box and dialog leaves no dead end (X11, where a request
    // from outside the program can be made).
    void minimiseRequests() {
        if (!OnX11()) {
            QSKIP("a minimise request from outside the program is made on X11");
        }
        StartAnew();
        ForEveryModalKind([this](QWidget* modal, const QString& what) {
            CheckMinimiseRequest(checks, modal, what);
        });
        Settle();
        checks.Expect(!X11Minimised(frmMain->winId()), QStringLiteral("main window"),
                      QStringLiteral("minimised after the boxes closed"));
        VerifyNoProblems();
    }

    // KWin's title bars as drawn (Breeze): each window's buttons counted on the screen, and the
    // minimise button of each box and dialog clicked; one step of the player's brings the game
    // back whole, the box over the main window, and Enter answers the box.
    void drawnTitleBars() {
        if (!BreezeTitleBars() || !TakesInput()) {
            QSKIP("the desktop draws no Breeze title bars where the test can click");
        }
        StartAnew();
        if (const std::optional<TDrawnTitleBar> drawn =
                checks.DrawnTitleBar(frmMain, QStringLiteral("main window"))) {
            checks.CheckDrawnButtons(*drawn, QStringLiteral("main window"));
        }
        // As a player's, whose clicks and keys reached the program before any box: Qt asks a
        // Wayland compositor for an activation in the name of the latest of them.
        if (const std::optional<QRect> main = ClientOnScreen(frmMain, MainWindowLandmark())) {
            X11Click(main->topLeft() + MainWindowPoint() * ShownRatio(frmMain));
        }
        for (const TModalKind& kind : ModalKinds()) {
            if (kind.what == QLatin1String("play-on question")) {
                continue;
            }
            QVERIFY2(
                WhileOpen(kind.close, kind.open,
                          [&](QWidget* modal) {
                              Settle();
                              const std::optional<TDrawnTitleBar> drawn =
                                  checks.DrawnTitleBar(modal, kind.what);
                              if (drawn) {
                                  checks.CheckDrawnButtons(*drawn, kind.what);
                              }
                              const std::optional<QPoint> minimise =
                                  drawn ? drawn->Minimise() : std::nullopt;
                              if (!minimise) {
                                  return false;
                              }
                              qInfo("clicking the minimise button of %s", qPrintable(kind.what));
                              checks.Expect(checks.ExpectBackAfterMinimise(
                                                modal, kind.what, [&] { X11Click(*minimise); }),
                                            kind.what,
                                            QStringLiteral("neither left the screen nor lost the "
                                                           "keyboard on a click on its minimise "
                                                           "button"));
                              PressKey(QStringLiteral("Return"));
                              const bool answered =
                                  QTest::qWaitFor([modal] { return !modal->isVisible(); });
                              checks.Expect(answered, kind.what,
                                            QStringLiteral("Enter after its minimise did "
                                                           "not answer it"));
                              return answered;
                          }),
                qPrintable(kind.what + QStringLiteral(" never opened")));
        }
        VerifyNoProblems();
    }

    // A stray Alt tap must not leave the keyboard on the menu bar: the Enter that follows plays
    // the row (the game goes on to row 2), starts no new game and opens no menu. The keys come
    // through the desktop where it takes input, and are sent to the window elsewhere.
    void altThenEnter() {
        StartAnew();
        const TCode computerSecret = frmMain->SecretOfComputer();
        PlayUpToRow(1);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(frmMain->isActiveWindow() || !TakesInput(),
                 "the main window does not have the keyboard");
        if (TakesInput()) {
            PressKey(QStringLiteral("Alt_L"));
            Settle();
            PressKey(QStringLiteral("Return"));
        } else {
            QTest::keyClick(frmMain, Qt::Key_Alt);
            QTest::keyClick(frmMain, Qt::Key_Return);
        }
        Settle();
        QWidget* popup = QApplication::activePopupWidget();
        if (popup != nullptr) {
            popup->close();
        }
        QVERIFY2(popup == nullptr, "a menu opened");
        QVERIFY2(!frmMain->IsChoosingCode() && frmMain->SecretOfComputer() == computerSecret,
                 "a new game started");
        QCOMPARE(int(frmMain->Moves()), 1);
    }

    // After every request and box the program still answers: a press on a cell repaints it.
    void cleanupTestCase() {
        frmMain->update();
        Settle();
        QVERIFY(frmMain->isVisible());
    }

  private:
    // A new start of the program, its main window up.
    static void StartAnew() {
        StartProgram(Seed);
        QVERIFY2(QTest::qWaitForWindowExposed(frmMain), "the main window never appeared");
        Settle();
    }

    // Opens every kind of box and dialog in turn and hands each to `check` while it is up.
    static void ForEveryModalKind(const std::function<void(QWidget*, const QString&)>& check) {
        for (const TModalKind& kind : ModalKinds()) {
            QVERIFY2(WhileOpen(kind.close, kind.open,
                               [&](QWidget* modal) {
                                   Settle();
                                   check(modal, kind.what);
                                   return false;
                               }),
                     qPrintable(kind.what + QStringLiteral(" never opened")));
        }
    }

    void VerifyNoProblems() {
        const QStringList found = std::exchange(checks.problems, {});
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    TDesktopChecks checks;
};

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
