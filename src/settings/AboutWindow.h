#pragma once

#include <QDialog>

class LinkLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The About box: icon, local address, version, rights notice, description,
// the maker's site and contact as links, and the operating system. Its texts
// come from the current language; each showing fills it anew (Init), and the
// system lines are read once, when the window is made.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    QPushButton* PBOk() const { return m_ok; }
    QLabel* STCopyright() const { return m_copyright; }
    QLabel* STVersion() const { return m_version; }
    QLabel* STLocalIP() const { return m_localIP; }
    QLabel* ImageWell1() const { return m_icon; }
    QLabel* STUpdate() const { return m_update; }
    LinkLabel* STURL() const { return m_url; }
    QPlainTextEdit* EFAbout() const { return m_about; }
    QLabel* STemailTo() const { return m_emailTo; }
    LinkLabel* STmailName() const { return m_mailName; }
    QLabel* STSystem() const { return m_system; }
    QLabel* STSystemName() const { return m_systemName; }

    // Texts, the site lines as the network allows, the description anew
    // (whatever was typed into it), and the lower part laid out as a chain
    // hanging from the site line.
    void Init();

    // The program's long version text: the version number and the build.
    static QString LongVersion();

protected:
    bool event(QEvent* event) override;

private:
    void SetLanguageTexts();

    QPushButton* m_ok;
    QLabel* m_copyright;
    QLabel* m_version;
    QLabel* m_localIP;
    QLabel* m_icon;
    QLabel* m_update;
    LinkLabel* m_url;
    QPlainTextEdit* m_about;
    QLabel* m_emailTo;
    LinkLabel* m_mailName;
    QLabel* m_system;
    QLabel* m_systemName;
};
