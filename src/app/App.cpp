/*
 * Creates the single application object on first request and makes it the shared menu bar's last
 * answerer before the standard actions. It answers the About item and the two Donate items.
 * Donation URLs are built from the build-time host and button settings. When a setting is
 * incomplete, AddMenuHandlers disables its item and its action returns false without opening
 * anything.
 */
#include "app/App.h"

#include "app/MenuBar1.h"
#include "windows/Ohjelmasta.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>

App *App::instance() {
    static App *theApp = nullptr;
    if (!theApp) {
        theApp = new App;
        // With a core application it becomes that object's child and is deleted with it; without
        // one, nothing shown here deletes it.
        if (QCoreApplication::instance())
            theApp->setParent(QCoreApplication::instance());
        // Menu items that no field or window answers come to the application object.
        MenuBar1::instance()->setApplicationHandlerOwner(theApp);
    }
    return theApp;
}

// The donation macros must expand to string literals, because QStringLiteral accepts only a
// literal.
App::App()
    : showAboutWindow([] { Ohjelmasta::showAbout(); }), donationHost(QStringLiteral(VANTOLI_DONATION_HOST)),
      donationButtonEUR(QStringLiteral(VANTOLI_DONATION_BUTTON_EUR)),
      donationButtonUSD(QStringLiteral(VANTOLI_DONATION_BUTTON_USD)) {
    setObjectName(QStringLiteral("App"));
}

void App::setMenuBar(MenuBar1 *menuBar) {
    MenuBar = menuBar;
#ifdef Q_OS_MACOS
    // A parentless menu bar is the one macOS shows while no window has a menu bar of its own.
    if (menuBar)
        menuBar->buildMenuBar(nullptr);
#endif
}

QUrl App::donationUrl(const QString &host, const QString &button) {
    // Both settings are needed. With an empty host, for example, the empty QUrl returned here is
    // what openDonation and AddMenuHandlers both read as "not configured".
    if (host.isEmpty() || button.isEmpty())
        return {};
    return QUrl(QStringLiteral("https://") + host +
                QStringLiteral("/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=") + button);
}

void App::AddMenuHandlers() {
    MenuBar1 *bar = MenuBar1::instance();
    bar->addMenuHandler(this, QStringLiteral("AppleOhjelmasta"),
                        [this] { return _AppleOhjelmasta_Action(); });
    bar->addMenuHandler(this, QStringLiteral("kMenuLahjoitaEUR"),
                        [this] { return _kMenuLahjoitaEUR_Action(); });
    bar->addMenuHandler(this, QStringLiteral("kMenuLahjoitaUSD"),
                        [this] { return _kMenuLahjoitaUSD_Action(); });

    // The enabled state is decided once, here, from the settings. With only EUR set, the EUR item
    // is on, the USD item is off, and the Donate submenu stays on because at least one currency
    // works.
    const bool eur = !donationUrl(donationHost, donationButtonEUR).isEmpty();
    const bool usd = !donationUrl(donationHost, donationButtonUSD).isEmpty();
    // These names are all created in MenuBar1::Untitled1, so item() finds them and does not return
    // nullptr.
    bar->item(QStringLiteral("kMenuLahjoitaEUR"))->setEnabled(eur);
    bar->item(QStringLiteral("kMenuLahjoitaUSD"))->setEnabled(usd);
    bar->item(QStringLiteral("MenuMuokkausLahjoita"))->setEnabled(eur || usd);
}

bool App::_AppleOhjelmasta_Action() {
    if (showAboutWindow)
        showAboutWindow();
    // Returning false after showing the window lets dispatch carry on to standardAction, which has
    // no case for this name and also returns false.
    return false;
}

bool App::_kMenuLahjoitaEUR_Action() {
    return openDonation(donationButtonEUR);
}

bool App::_kMenuLahjoitaUSD_Action() {
    return openDonation(donationButtonUSD);
}

bool App::openDonation(const QString &button) {
    const QUrl url = donationUrl(donationHost, button);
    if (url.isEmpty())
        return false;
    // The result of openUrl is not checked, so true means a well-formed URL was passed on, not
    // that a page opened.
    QDesktopServices::openUrl(url);
    return true;
}
