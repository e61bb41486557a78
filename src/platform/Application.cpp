#include "Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "Fonts.h"

TApplication* Application = nullptr;

namespace {

const QString IconResource = QStringLiteral(":/resources/icon.png");

#ifdef Q_OS_WIN
// The windows look as on Linux. Windows' own font engines round every letter's width to whole
// pixels and widen each letter of text they embolden, so texts come out wider than the layouts
// were measured; Qt's FreeType engine draws and measures as on Linux. The native style animates
// the default button; Fusion is the style the game has on Linux, and its own colours go with it
// (see the constructor). Engine and style are read when the application object is made, so they
// are set as the program loads, before main() or a test makes one; a platform or style given on
// the command line or in the environment still wins.
void ChooseDefault(const char* variable, const char* value) {
    if (qEnvironmentVariableIsEmpty(variable)) {
        qputenv(variable, value);
    }
}

const bool LooksAsOnLinux = [] {
    ChooseDefault("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    ChooseDefault("QT_STYLE_OVERRIDE", "fusion");
    return true;
}();
#endif

// Centres itself on the screen; the question box also refuses Esc and the close button.
class TMessageDialog : public QMessageBox {
  public:
    explicit TMessageDialog(bool answerRequired) : answerRequired(answerRequired) {
        setIcon(QMessageBox::NoIcon);
        setTextFormat(Qt::PlainText);
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (!answerRequired) {
            flags |= Qt::WindowCloseButtonHint;
        }
        setWindowFlags(flags);
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CenterOnScreen(this);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (answerRequired && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (answerRequired) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

  private:
    bool answerRequired;
};

void LabelButton(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setIcon(QIcon());
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) {
        ownApplication = std::make_unique<QApplication>(argc, argv);
    }
#ifdef Q_OS_WIN
    QApplication::setPalette(QApplication::style()->standardPalette());
#endif
    Application = this;
}

TApplication::~TApplication() {
    DestroyForms();
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::Initialize() {
    RegisterFonts();
    QApplication::setWindowIcon(QIcon(IconResource));
    QApplication::setQuitOnLastWindowClosed(true);
}

void TApplication::SetTitle(const QString& newTitle) {
    title = newTitle;
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(newTitle);
}

int TApplication::Run() {
    return QApplication::exec();
}

void TApplication::Terminate() {
    QApplication::quit();
}

TModalResult TApplication::MessageBox(const QString& text, const QString& caption) {
    TMessageDialog box(true);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // The interface is Russian whatever the desktop's language; plain captions, no icons.
    LabelButton(box.button(QMessageBox::Yes), QStringLiteral("Да"));
    LabelButton(box.button(QMessageBox::No), QStringLiteral("Нет"));
    return box.exec() == QMessageBox::No ? TModalResult::No : TModalResult::Yes;
}

void TApplication::DestroyForms() {
    while (!forms.empty()) {
        forms.pop_back();
    }
}

void TApplication::Adopt(QWidget* form) {
    forms.emplace_back(form);
}

void TApplication::ShowForm(QWidget* form) {
    form->show();
}

void ShowMessage(const QString& text) {
    TMessageDialog box(false);
    box.setWindowTitle(Application != nullptr ? Application->Title() : QString());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    LabelButton(box.button(QMessageBox::Ok), QStringLiteral("OK"));
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void SetScreenCursor(TCursor cursor) {
    if (cursor == TCursor::HourGlass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

void CenterOnScreen(QWidget* window) {
    QScreen* screen =
        window->screen() != nullptr ? window->screen() : QApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
