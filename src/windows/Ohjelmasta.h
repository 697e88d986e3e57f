#pragma once
// The About window: the program's icon, name, version, copyright and translator credit. There is
// at most one; a press anywhere in it closes it.

#include <QWidget>

class BackdropCanvas;
class QLabel;

class Ohjelmasta : public QWidget {
    Q_OBJECT
public:
    // The open About window, or a new one, which builds and shows itself. It does not bring an
    // open window to the front: the caller shows and raises the window it gets.
    static Ohjelmasta *instance();
    // What the About command does: the window from instance(), shown and brought to the front.
    // Fits App::showAboutWindow.
    static Ohjelmasta *showAbout();

    // The word before the version number, looked up under "Ohjelmasta.kKieliVersio".
    static QString kKieliVersio(const QString &language = QString());

    QLabel *StaticText1() const { return staticText1_; }
    BackdropCanvas *Canvas1() const { return canvas1_; }
    QLabel *Label1() const { return label1_; }
    QLabel *Label2() const { return label2_; }
    QLabel *Label3() const { return label3_; }

    // Writes the version line into the label.
    void StaticText1_Open(QLabel *label);
    // A press anywhere in the window: closes it; answers false.
    bool Event_MouseDown(int x, int y);
    void Event_Open();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    Ohjelmasta();
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QLabel *staticText1_ = nullptr;
    BackdropCanvas *canvas1_ = nullptr;
    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
    QLabel *label3_ = nullptr;
};
