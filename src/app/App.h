#pragma once
// The application object: one per run, created at start-up, reached through App::instance(). Its
// version data is texts/version.h, which start-up gives the application's version fields.

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class MenuBar1;

class App : public QObject {
    Q_OBJECT
public:
    // The one application object; created at its first use when start-up has not made it yet.
    static App *instance();

    // Main window position as last recorded when the window moved.
    qint64 wintop = 0;
    qint64 winleft = 0;
    // Ratio and halftone-dot window positions, kept for the run only.
    qint64 resWintop = 0;
    qint64 resWinleft = 0;
    qint64 rastiktop = 0;
    qint64 rastikleft = 0;
    // The recorded window form: true for the large form.
    bool isoIkkunaKoko = false;

    // The application's menu bar, the shared one; set at start-up.
    MenuBar1 *MenuBar = nullptr;
    void setMenuBar(MenuBar1 *menuBar);

    // Shows the About window (the open one or a new one), brought to the front. Tests may
    // replace it to watch the About item.
    std::function<void()> showAboutWindow;

    // Donation page settings, from the build (empty by default: the Donate items are then
    // disabled). The button identifiers are 13 characters long.
    QString donationHost;
    QString donationButtonEUR;
    QString donationButtonUSD;
    // https://<host>/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=<button>, or an empty URL
    // when the host or the button is empty.
    static QUrl donationUrl(const QString &host, const QString &button);

    // Registers the three menu handlers below on this object by item name and enables the
    // Donate items whose settings are complete.
    void AddMenuHandlers();

    // Menu handlers: About returns false; the donation items open their page and return true
    // (false, opening nothing, while their settings are empty).
    bool _AppleOhjelmasta_Action();
    bool _kMenuLahjoitaEUR_Action();
    bool _kMenuLahjoitaUSD_Action();

private:
    App();
    bool openDonation(const QString &button);
};
