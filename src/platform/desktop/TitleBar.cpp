// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// Room a title bar takes besides the caption: its buttons (about 46 pixels each in a common
// theme) and the frame's padding.
constexpr int TitleBarButtonWidth = 46;
constexpr int TitleBarPadding = 24;

}  // namespace

int TitleBarWidth(const QString& caption, int buttons) {
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + buttons * TitleBarButtonWidth +
           TitleBarPadding;
}

int BoxTitleBarButtons(bool closable) {
    // Window managers may give any window all three buttons; Windows gives a box only its
    // close button, or none when it cannot be closed.
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        return TitleBarButtonCount;
    }
    return closable ? 1 : 0;
}

TTitleBarButtons ButtonsOffered(Qt::WindowFlags flags, bool fixedSize) {
    return {flags.testFlag(Qt::WindowMinimizeButtonHint),
            flags.testFlag(Qt::WindowMaximizeButtonHint) && !fixedSize,
            flags.testFlag(Qt::WindowCloseButtonHint)};
}

QString ButtonLayoutFor(const QString& desktopLayout, TTitleBarButtons offered) {
    QStringList sides = desktopLayout.split(QLatin1Char(':'));
    if (sides.size() != 2) {
        return desktopLayout;
    }
    for (QString& side : sides) {
        QStringList buttons = side.split(QLatin1Char(','), Qt::SkipEmptyParts);
        buttons.removeIf([offered](const QString& button) {
            return (button == QLatin1String("minimize") && !offered.minimize) ||
                   (button == QLatin1String("maximize") && !offered.maximize) ||
                   (button == QLatin1String("close") && !offered.close);
        });
        side = buttons.join(QLatin1Char(','));
    }
    return sides.join(QLatin1Char(':'));
}

#if defined(CHROMAKOD_WAYLAND_TOPLEVEL) && defined(CHROMAKOD_DBUS) && \
    QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <dlfcn.h>

#include <qpa/qplatformwindow_p.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString PortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString PreferencesGroup = QStringLiteral("org.gnome.desktop.wm.preferences");
const QString LayoutKey = QStringLiteral("button-layout");
const QString GnomeDefaultLayout = QStringLiteral("appmenu:close");
// The title bar's handler of the portal's settings, the way in to its layout.
const char* const DecorationSetting = "settingChanged(QString,QString,QDBusVariant)";
const char* const FittedProperty = "chromakodFitted";

// A window's title bar is kept by Qt's Wayland plugin, which hands it out from an exported
// member function only; it is looked up there rather than linked, like libwayland's sender.
using TDecorationOf = QObject* (*)(const QNativeInterface::Private::QWaylandWindow* window);

QObject* DecorationOf(QWindow* window) {
    static const TDecorationOf decorationOf = [] {
        void* library = dlopen("libQt6WaylandClient.so.6", RTLD_NOW | RTLD_NOLOAD);
        return library == nullptr
                   ? TDecorationOf{}
                   : reinterpret_cast<TDecorationOf>(
                         dlsym(library, "_ZNK15QtWaylandClient14QWaylandWindow10decorationEv"));
    }();
    const auto* native = window->nativeInterface<QNativeInterface::Private::QWaylandWindow>();
    return native == nullptr || decorationOf == nullptr ? nullptr : decorationOf(native);
}

// The portal answers a setting wrapped in one variant (ReadOne) or two (Read).
QString Unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value.toString();
}

class TTitleBarFitter : public QObject {
    Q_OBJECT

  public:
    // One for the application's life: a later application gets one of its own.
    static TTitleBarFitter& Instance() {
        static QPointer<TTitleBarFitter> fitter;
        if (fitter == nullptr) {
            fitter = new TTitleBarFitter(qApp);
        }
        return *fitter;
    }

    void Watch(QWidget* window) {
        windows.append(window);
        window->windowHandle()->installEventFilter(this);
        Fit(window);
    }

  private:
    explicit TTitleBarFitter(QObject* parent) : QObject(parent) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            desktopLayout = GnomeDefaultLayout;
            return;
        }
        QDBusMessage read = QDBusMessage::createMethodCall(PortalService, PortalPath,
                                                           PortalSettings, QStringLiteral("Read"));
        read << PreferencesGroup << LayoutKey;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* answer) {
                    const QDBusPendingReply<QVariant> reply = *answer;
                    desktopLayout = reply.isValid() ? Unwrapped(reply.value()) : QString();
                    if (desktopLayout.isEmpty()) {
                        desktopLayout = GnomeDefaultLayout;
                    }
                    answer->deleteLater();
                    FitAll();
                });
        bus.connect(QString(), PortalPath, PortalSettings, QStringLiteral("SettingChanged"), this,
                    SLOT(settingChanged(QString, QString, QDBusVariant)));
    }

    // After the title bars' own handling of the same change, which would undo the fit.
    Q_SLOT void settingChanged(const QString& group, const QString& key,
                               const QDBusVariant& value) {
        if (group == PreferencesGroup && key == LayoutKey) {
            desktopLayout = Unwrapped(value.variant());
            QMetaObject::invokeMethod(this, &TTitleBarFitter::FitAll, Qt::QueuedConnection);
        }
    }

    // A title bar is made when its window is first configured, after its showing (and made
    // again when the window's flags change); it reads the portal through a watcher it owns and
    // deletes once the layout is taken.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose || event->type() == QEvent::ChildRemoved) {
            FitAll();
        }
        return QObject::eventFilter(watched, event);
    }

    void FitAll() {
        windows.removeAll(nullptr);
        for (QWidget* window : std::as_const(windows)) {
            Fit(window);
        }
    }

    void Fit(QWidget* window) {
        QWindow* handle = window->windowHandle();
        QObject* decoration = handle == nullptr ? nullptr : DecorationOf(handle);
        if (desktopLayout.isEmpty() || decoration == nullptr ||
            decoration->metaObject()->indexOfMethod(DecorationSetting) < 0) {
            return;
        }
        if (!decoration->property(FittedProperty).toBool()) {
            decoration->setProperty(FittedProperty, true);
            decoration->installEventFilter(this);
        }
        const bool fixedSize = window->minimumSize() == window->maximumSize();
        const QString layout =
            ButtonLayoutFor(desktopLayout, ButtonsOffered(window->windowFlags(), fixedSize));
        QMetaObject::invokeMethod(decoration, "settingChanged", Qt::DirectConnection,
                                  Q_ARG(QString, PreferencesGroup), Q_ARG(QString, LayoutKey),
                                  Q_ARG(QDBusVariant, QDBusVariant(layout)));
    }

    QString desktopLayout;
    QList<QPointer<QWidget>> windows;
};

}  // namespace

void FitTitleBarButtons(QWidget* window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        window->windowHandle() != nullptr) {
        TTitleBarFitter::Instance().Watch(window);
    }
}

#include "TitleBar.moc"

#else

void FitTitleBarButtons(QWidget* window) {
    (void)window;
}

#endif
