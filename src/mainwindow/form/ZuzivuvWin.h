#pragma once
// The main window: its six fields, its 78 controls reached through typed accessors, the handlers of
// the controls' events, its own window events, its menu items and the calculations that read and
// write its fields. The form itself (the control table, its builder and the focus order) is in
// controltable.cpp, the typed accessors' binding and the handlers' hook-up in controlhookup.cpp;
// the routines that read fields, call the calculations of calc/ and write fields, and the
// handlers that call them, live in src/mainwindow/, one file for each part of the window.

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "windows/MenuItemAccessors.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class SegmentedControl;
class SuuntaKangas;
class Toolbar1;
class omaKentta;

class ZuzivuvWin : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    // The open main window, or a new one: built, opened and shown.
    static ZuzivuvWin *instance();
    ~ZuzivuvWin() override;

    // The window's own fields (the whole calculation state besides the controls).
    QString kukatekee;  // control whose handler holds the size computations; empty when none
    QString mikamitta;  // unit code of the numbers in cma and cmb
    QString missafocus; // field that last got the focus, or "ikkuna"
    bool avaaminenmenossa = false;
    bool skandpiKentallaFocus = false;
    bool NaytaToolbar = false;

    // Designed size of the content area (the central widget); menu bar and toolbar add to it.
    static constexpr int DesignedWidth = 596;
    static constexpr int SmallHeight = 432;
    static constexpr int LargeHeight = 597;

    // ---- Helpers shared by the handlers and calculations ----

    // The re-entry guard of the size handlers: claims kukatekee for `name` when it is empty and
    // tells whether `name` holds it now (the guarded work runs only then).
    bool claimKukatekee(const QString &name);
    // Ends the guarded work: empties kukatekee.
    void releaseKukatekee();
    // The window itself takes the keyboard focus (an invisible focus holder gets it) and
    // missafocus becomes "ikkuna".
    void windowTakesFocus();
    // While set, windowTakesFocus() leaves the focus where it is: a field taking the focus keeps it.
    bool fieldKeepsFocus = false;
    // The widget that holds the focus when the window itself has it.
    QWidget *focusHolder() const { return focusHolder_; }
    // The page of PagePanel1 shown: 0 "Scanned Originals", 1 "Digital Originals".
    int pageShown() const;

    // Registry of named controls, in creation order (an array element by name and index).
    QWidget *controlByName(const QString &name) const;
    QWidget *controlByNameIndex(const QString &name, int index) const;
    struct RegisteredControl {
        QString name;
        int index; // NoIndex for a control outside a control array
        QWidget *widget;
    };
    static constexpr int NoIndex = -2147483647 - 1;
    const QVector<RegisteredControl> &controls() const { return registry_; }

    // Positions in the window's coordinates (from the top-left of the content area), whatever
    // the control's parent.
    QRect windowRect(const QWidget *control) const;
    void setWindowTop(QWidget *control, int top);
    void setWindowPos(QWidget *control, const QPoint &pos);
    // The content area's height (432 small form, 597 large form); the window follows it.
    void setContentHeight(int height);

    // Whether the class handles the window event of that name ("Open", "Activate", ...).
    static bool IsEventImplemented(const QString &eventName);

    // Seams of the opening and the closing, which tests replace: the keyboard modifiers held as
    // the window opens, and how the program ends once the window has closed (given the exit code).
    static std::function<Qt::KeyboardModifiers()> heldModifiers;
    static std::function<void(int)> endProgram;

    // ---- Control accessors, in creation order ----
    QGroupBox *GroupBox3() const { return GroupBox3_; }
    QTextEdit *savymaara() const { return savymaara_; }
    QLabel *StaticText16() const { return StaticText16_; }
    QComboBox *tulostusres() const { return tulostusres_; }
    QLabel *StaticText17() const { return StaticText17_; }
    QLabel *oletus() const { return oletus_; }
    QLabel *linjatiheysmaksimi() const { return linjatiheysmaksimi_; }
    QLabel *Label1() const { return Label1_; }
    QGroupBox *GroupBox1() const { return GroupBox1_; }
    omaKentta *dokkoko() const { return dokkoko_; }
    QLabel *StaticText8() const { return StaticText8_; }
    QGroupBox *GroupBox5() const { return GroupBox5_; }
    QRadioButton *bharmaa() const { return bharmaa_; }
    QRadioButton *brgb() const { return brgb_; }
    QRadioButton *bcmyk() const { return bcmyk_; }
    QRadioButton *blineart() const { return blineart_; }
    QGroupBox *GroupBox6() const { return GroupBox6_; }
    QRadioButton *bmm() const { return bmm_; }
    QRadioButton *binch() const { return binch_; }
    QRadioButton *bcm() const { return bcm_; }
    QRadioButton *bpt() const { return bpt_; }
    SegmentedControl *SegmentedControl1() const { return SegmentedControl1_; }
    QStackedWidget *PagePanel1() const { return PagePanel1_; }
    QComboBox *Suursuhde() const { return Suursuhde_; }
    QLabel *StaticText1() const { return StaticText1_; }
    QLabel *OtsikkoSize(int index) const;
    omaKentta *cma() const { return cma_; }
    omaKentta *cmb() const { return cmb_; }
    QLabel *StaticText3() const { return StaticText3_; }
    QLabel *StaticText4() const { return StaticText4_; }
    omaKentta *cmc() const { return cmc_; }
    omaKentta *cmd() const { return cmd_; }
    omaKentta *pikselia(int index) const;
    omaKentta *pikselib(int index) const;
    QLabel *StaticText7() const { return StaticText7_; }
    QComboBox *origkoko() const { return origkoko_; }
    QComboBox *suurkoko() const { return suurkoko_; }
    QLabel *StaticText10() const { return StaticText10_; }
    QLabel *StaticText11() const { return StaticText11_; }
    QLabel *StaticText12() const { return StaticText12_; }
    QLabel *StaticText19() const { return StaticText19_; }
    QLabel *StaticText20() const { return StaticText20_; }
    omaKentta *cme() const { return cme_; }
    omaKentta *cmf() const { return cmf_; }
    QLabel *StaticText21() const { return StaticText21_; }
    QLabel *tiedostonNimi() const { return tiedostonNimi_; }
    QGroupBox *GroupBoxMegapikselit() const { return GroupBoxMegapikselit_; }
    QLabel *LabelKaksoispiste() const { return LabelKaksoispiste_; }
    QLineEdit *TextFieldKuvasuhde2() const { return TextFieldKuvasuhde2_; }
    QLineEdit *TextFieldKuvasuhde1() const { return TextFieldKuvasuhde1_; }
    QLineEdit *TextFieldMegapikselit() const { return TextFieldMegapikselit_; }
    QLabel *Label4() const { return Label4_; }
    QComboBox *PopupMenu1() const { return PopupMenu1_; }
    QLabel *Label5() const { return Label5_; }
    QLabel *TiedostonPolku() const { return TiedostonPolku_; }
    QLabel *TiedostonPolku1() const { return TiedostonPolku1_; }
    SuuntaKangas *Canvas1() const { return Canvas1_; }
    QGroupBox *GroupBox2() const { return GroupBox2_; }
    QLabel *StaticText6() const { return StaticText6_; }
    QComboBox *piks() const { return piks_; }
    QComboBox *lpcm() const { return lpcm_; }
    QLabel *StaticText13() const { return StaticText13_; }
    QLabel *StaticText14() const { return StaticText14_; }
    QComboBox *lpi() const { return lpi_; }
    QLabel *StaticText15() const { return StaticText15_; }
    omaKentta *skandpi() const { return skandpi_; }
    QLabel *StaticText18() const { return StaticText18_; }
    QLabel *tulostinresminimi() const { return tulostinresminimi_; }
    QLabel *lehtilaatu() const { return lehtilaatu_; }
    QLabel *StaticText9() const { return StaticText9_; }
    QComboBox *mitat() const { return mitat_; }
    QListWidget *mittavertailutaulukko() const { return mittavertailutaulukko_; }
    QRadioButton *bpi() const { return bpi_; }
    Toolbar1 *Toolbar11() const { return Toolbar11_; }

    // ---- Control event handlers ----
    // Each takes the control that raised the event (an array element for the arrays). Change
    // handlers also run when code changes the value: QLineEdit::textChanged,
    // QComboBox::currentIndexChanged, a radio group's idToggled with checked == true.
    void savymaara_Open(QTextEdit *control);
    void StaticText16_Open(QLabel *control);
    void tulostusres_Change(QComboBox *control);
    void tulostusres_Open(QComboBox *control);
    void StaticText17_Open(QLabel *control);
    void oletus_Open(QLabel *control);
    void linjatiheysmaksimi_Open(QLabel *control);
    void dokkoko_GotFocus(omaKentta *control);
    void dokkoko_Open(omaKentta *control);
    void StaticText8_Open(QLabel *control);
    void bharmaa_Action(QRadioButton *control);
    void bharmaa_Open(QRadioButton *control);
    void brgb_Action(QRadioButton *control);
    void brgb_Open(QRadioButton *control);
    void bcmyk_Action(QRadioButton *control);
    void bcmyk_Open(QRadioButton *control);
    void blineart_Action(QRadioButton *control);
    void blineart_Open(QRadioButton *control);
    void bmm_Action(QRadioButton *control);
    void bmm_Open(QRadioButton *control);
    void binch_Action(QRadioButton *control);
    void binch_Open(QRadioButton *control);
    void bcm_Action(QRadioButton *control);
    void bcm_Open(QRadioButton *control);
    void bpt_Action(QRadioButton *control);
    void bpt_Open(QRadioButton *control);
    // A segment chosen by the user (selecting one from code reports nothing).
    void SegmentedControl1_Action(SegmentedControl *control, int index);
    void PagePanel1_Change(QStackedWidget *control);
    void Suursuhde_Open(QComboBox *control);
    void Suursuhde_Change(QComboBox *control);
    void StaticText1_Open(QLabel *control);
    void OtsikkoSize_Open(QLabel *control);
    void cma_GotFocus(omaKentta *control);
    void cma_TextChange(omaKentta *control);
    void cma_Open(omaKentta *control);
    void cmb_GotFocus(omaKentta *control);
    void cmb_TextChange(omaKentta *control);
    void cmb_Open(omaKentta *control);
    void StaticText3_Open(QLabel *control);
    void StaticText4_Open(QLabel *control);
    void cmc_GotFocus(omaKentta *control);
    void cmc_SelChange(omaKentta *control);
    void cmc_LostFocus(omaKentta *control);
    void cmc_TextChange(omaKentta *control);
    void cmc_Open(omaKentta *control);
    void cmd_GotFocus(omaKentta *control);
    void cmd_LostFocus(omaKentta *control);
    void cmd_SelChange(omaKentta *control);
    void cmd_TextChange(omaKentta *control);
    void cmd_Open(omaKentta *control);
    void pikselia_GotFocus(omaKentta *control);
    void pikselia_TextChange(omaKentta *control);
    void pikselia_Open(omaKentta *control);
    void pikselib_GotFocus(omaKentta *control);
    void pikselib_TextChange(omaKentta *control);
    void pikselib_Open(omaKentta *control);
    void StaticText7_Open(QLabel *control);
    void origkoko_Open(QComboBox *control);
    void origkoko_Change(QComboBox *control);
    void suurkoko_Change(QComboBox *control);
    void suurkoko_Open(QComboBox *control);
    void StaticText10_Open(QLabel *control);
    void StaticText11_Open(QLabel *control);
    void StaticText12_Open(QLabel *control);
    void StaticText19_Open(QLabel *control);
    void StaticText20_Open(QLabel *control);
    void cme_GotFocus(omaKentta *control);
    void cme_TextChange(omaKentta *control);
    void cme_SelChange(omaKentta *control);
    void cme_LostFocus(omaKentta *control);
    void cme_Open(omaKentta *control);
    void cmf_GotFocus(omaKentta *control);
    void cmf_LostFocus(omaKentta *control);
    void cmf_SelChange(omaKentta *control);
    void cmf_TextChange(omaKentta *control);
    void cmf_Open(omaKentta *control);
    void StaticText21_Open(QLabel *control);
    void TextFieldKuvasuhde2_TextChanged(QLineEdit *control);
    void TextFieldKuvasuhde1_TextChanged(QLineEdit *control);
    void TextFieldMegapikselit_TextChanged(QLineEdit *control);
    // The selected row, -1 when the selection was cleared (no item).
    void PopupMenu1_SelectionChanged(QComboBox *control, int row);
    // g paints the arrow in its current paint event.
    void Canvas1_Paint(SuuntaKangas *control, QPainter &g);
    void Canvas1_MouseUp(SuuntaKangas *control, int x, int y);
    void Canvas1_Open(SuuntaKangas *control);
    bool Canvas1_MouseDown(SuuntaKangas *control, int x, int y);
    void StaticText6_Open(QLabel *control);
    void piks_Open(QComboBox *control);
    void piks_Change(QComboBox *control);
    void lpcm_Change(QComboBox *control);
    void lpcm_Open(QComboBox *control);
    void StaticText13_Open(QLabel *control);
    void StaticText14_Open(QLabel *control);
    void lpi_Change(QComboBox *control);
    void lpi_Open(QComboBox *control);
    void StaticText15_Open(QLabel *control);
    void skandpi_TextChange(omaKentta *control);
    void skandpi_GotFocus(omaKentta *control);
    void skandpi_LostFocus(omaKentta *control);
    void StaticText18_Open(QLabel *control);
    void tulostinresminimi_Open(QLabel *control);
    void lehtilaatu_Open(QLabel *control);
    void StaticText9_Open(QLabel *control);
    void mitat_Open(QComboBox *control);
    void bpi_Open(QRadioButton *control);
    // The clicked button; buttons are told apart by their caption (item->text()).
    void Toolbar11_Action(Toolbar1 *control, QAction *item);

    // The menu items of the window's menu bar, one accessor per item name (Sisalto() ...
    // FileClose()), come from MenuItemAccessors.

    // ---- Menu handlers and window events ----
    // Event_Open runs at the end of construction (after the controls' Open handlers);
    // Event_Activate on each activation (changeEvent); Event_Moved on moveEvent; Event_KeyDown for
    // keys while the window itself has the focus (a true result or a focus move consumes the key);
    // Event_Close from closeEvent; Event_DropObject from dropEvent with the dropped image files;
    // Event_EnableMenuItems when a menu of the menu bar is about to show over this window.
    void AddMenuHandlers(QObject *owner);
    void Event_Moved();
    void Event_Activate();
    bool Event_KeyDown(const QString &key);
    void Event_Open();
    void Event_Close();
    // Dropped local files (absolute paths, in the drag's order) and the drop action.
    void Event_DropObject(const QStringList &files, int action);
    void Event_EnableMenuItems();
    bool _FileClose_Action();
    bool _MenuSisaltoShowToolbar_Action();
    bool _MenuSisaltoMenuNaytaHarmaaSavyt_Action();

    // ---- Calculations and window methods ----
    int palautapaperikoko(double a, double b);
    void laskesuurennuskoko();
    void laskesavyt();
    void pikselitvasen();
    void pikselitoikea();
    void dokumentinkoko();
    void asetalehtilaatu();
    void palautasuurennussuhde(int which);
    double haesuhdekerroin();
    void nautalinjarasterivalikot();
    void oletusteksti();
    QString maksimilinjatiheys();
    QString minimitulostinresoluutio();
    void kirjoitapreferenssit();
    void luepreferenssit();
    void sentitDigistaOikea();
    void sentitDigistaVasen();
    void pikselitDigi(QLineEdit *from, QLineEdit *to);
    void OtsikkoKoonLaatumuunnos(const QString &unit);
    void suoritaSivunVaihto(int page);
    void MuutaPieneksi();
    void MuutaSuureksi();
    void cmksi(bool digitalPage);
    void tuumaksi(bool digitalPage);
    void mmksi(bool digitalPage);
    void ptksi(bool digitalPage);
    void SivujenKoot(double megapixels, double first, double second);
    void tyhjennaMegapikselikentat();
    void NaytaMegapikselit(bool show);
    void MegapikselitPoisNakyvista();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QMenu *createPopupMenu() override;

private:
    ZuzivuvWin();

    // The form from its control table (controltable.cpp): the window, every control, the
    // keyboard focus order, and the move from window coordinates into a parent's.
    void Layout();
    void CreateControls();
    QWidget *buildControl(int record);
    void applyTabOrder();
    QPoint toParent(const QWidget *parent, const QPoint &windowPos) const;
    // The controls' typed hook-up (controlhookup.cpp): accessors, event handlers, opening handlers.
    void bindAccessors();
    void connectHandlers();
    void runOpenHandlers();
    // The registry of named controls and Qt's window events passed on (ZuzivuvWin.cpp).
    void registerControl(const QString &name, int index, QWidget *control);
    void wireWindowEvents();

    QVector<RegisteredControl> registry_;
    QHash<QString, QWidget *> byName_;
    QHash<QString, QVector<QWidget *>> arrays_;
    QWidget *focusHolder_ = nullptr;
    QHash<QString, QButtonGroup *> radioGroups_; // by the buttons' parent group box

    // Controls checked once when the form is built.
    QGroupBox *GroupBox3_ = nullptr;
    QTextEdit *savymaara_ = nullptr;
    QLabel *StaticText16_ = nullptr;
    QComboBox *tulostusres_ = nullptr;
    QLabel *StaticText17_ = nullptr;
    QLabel *oletus_ = nullptr;
    QLabel *linjatiheysmaksimi_ = nullptr;
    QLabel *Label1_ = nullptr;
    QGroupBox *GroupBox1_ = nullptr;
    omaKentta *dokkoko_ = nullptr;
    QLabel *StaticText8_ = nullptr;
    QGroupBox *GroupBox5_ = nullptr;
    QRadioButton *bharmaa_ = nullptr;
    QRadioButton *brgb_ = nullptr;
    QRadioButton *bcmyk_ = nullptr;
    QRadioButton *blineart_ = nullptr;
    QGroupBox *GroupBox6_ = nullptr;
    QRadioButton *bmm_ = nullptr;
    QRadioButton *binch_ = nullptr;
    QRadioButton *bcm_ = nullptr;
    QRadioButton *bpt_ = nullptr;
    SegmentedControl *SegmentedControl1_ = nullptr;
    QStackedWidget *PagePanel1_ = nullptr;
    QComboBox *Suursuhde_ = nullptr;
    QLabel *StaticText1_ = nullptr;
    omaKentta *cma_ = nullptr;
    omaKentta *cmb_ = nullptr;
    QLabel *StaticText3_ = nullptr;
    QLabel *StaticText4_ = nullptr;
    omaKentta *cmc_ = nullptr;
    omaKentta *cmd_ = nullptr;
    QLabel *StaticText7_ = nullptr;
    QComboBox *origkoko_ = nullptr;
    QComboBox *suurkoko_ = nullptr;
    QLabel *StaticText10_ = nullptr;
    QLabel *StaticText11_ = nullptr;
    QLabel *StaticText12_ = nullptr;
    QLabel *StaticText19_ = nullptr;
    QLabel *StaticText20_ = nullptr;
    omaKentta *cme_ = nullptr;
    omaKentta *cmf_ = nullptr;
    QLabel *StaticText21_ = nullptr;
    QLabel *tiedostonNimi_ = nullptr;
    QGroupBox *GroupBoxMegapikselit_ = nullptr;
    QLabel *LabelKaksoispiste_ = nullptr;
    QLineEdit *TextFieldKuvasuhde2_ = nullptr;
    QLineEdit *TextFieldKuvasuhde1_ = nullptr;
    QLineEdit *TextFieldMegapikselit_ = nullptr;
    QLabel *Label4_ = nullptr;
    QComboBox *PopupMenu1_ = nullptr;
    QLabel *Label5_ = nullptr;
    QLabel *TiedostonPolku_ = nullptr;
    QLabel *TiedostonPolku1_ = nullptr;
    SuuntaKangas *Canvas1_ = nullptr;
    QGroupBox *GroupBox2_ = nullptr;
    QLabel *StaticText6_ = nullptr;
    QComboBox *piks_ = nullptr;
    QComboBox *lpcm_ = nullptr;
    QLabel *StaticText13_ = nullptr;
    QLabel *StaticText14_ = nullptr;
    QComboBox *lpi_ = nullptr;
    QLabel *StaticText15_ = nullptr;
    omaKentta *skandpi_ = nullptr;
    QLabel *StaticText18_ = nullptr;
    QLabel *tulostinresminimi_ = nullptr;
    QLabel *lehtilaatu_ = nullptr;
    QLabel *StaticText9_ = nullptr;
    QComboBox *mitat_ = nullptr;
    QListWidget *mittavertailutaulukko_ = nullptr;
    QRadioButton *bpi_ = nullptr;
    Toolbar1 *Toolbar11_ = nullptr;

    QLabel *OtsikkoSize_[3] = {};
    omaKentta *pikselia_[2] = {};
    omaKentta *pikselib_[2] = {};
};
