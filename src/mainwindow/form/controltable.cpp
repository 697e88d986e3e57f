// The main window's form: one table of control records in creation order, the builder that
// creates every control from it, and the keyboard focus order it gives. The typed accessors, the
// handlers' hook-up and the opening handlers are in controlhookup.cpp.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/DigitsValidator.h"
#include "app/MenuBar1.h"
#include "app/SuuntaKangas.h"
#include "app/Toolbar1.h"
#include "app/omaKentta.h"
#include "calc/papertable.h"
#include "mainwindow/form/controlarrays.h"
#include "platform/SegmentedControl.h"
#include "texts/kieliversiot.h"
#include "windows/windowkit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <functional>

namespace {

// Chooses the widget class in buildControl. The Desktop kinds build the same classes as Label and
// PopupMenu, but DesktopTextField builds a plain QLineEdit while Field builds an omaKentta. Only
// omaKentta fields get the Select All handler.
enum class Kind {
    GroupBox,
    TextArea,
    Label,
    PopupMenu,
    Field, // omaKentta
    RadioButton,
    Segmented,
    PagePanel,
    OtsikkoSizeElement,
    pikseliaElement,
    pikselibElement,
    DesktopLabel,
    DesktopTextField,
    DesktopPopupMenu,
    Arrow, // SuuntaKangas
    Listbox,
    Toolbar,
};

// "System" and "SmallSystem" are the platform's system fonts, the others named faces.
enum class Face { System, SmallSystem, HelveticaNeue, Geneva };

// Bits that are OR-ed into ControlRecord::flags. buildControl applies most of them, and
// CreateControls applies OnTop after all controls exist. Checked matters only to radio buttons,
// and ReadOnly only to text areas and fields.
enum Flag : unsigned {
    Hidden = 1u << 0,
    ReadOnly = 1u << 1,
    Bold = 1u << 2,
    Italic = 1u << 3,
    Multiline = 1u << 4,
    NoFocusRing = 1u << 5,
    Checked = 1u << 6,
    NoBorder = 1u << 7,
    // Also takes the control out of the keyboard order, since applyTabOrder skips widgets without
    // Tab focus.
    NoFocus = 1u << 8,
    // Lies above the siblings created after it (the unit group over the page control).
    OnTop = 1u << 9,
    GreyBackground = 1u << 10,
    // A narrow pop-up list with a compact drop-down part, so that its rows show whole.
    Compact = 1u << 11,
};

using Caption = QString (*)(const QString &);

// One control of the form. Records are written with designated initializers, so any field left out
// keeps the default shown here. A record's parent must come earlier in the table than the record
// itself.
struct ControlRecord {
    const char *name;
    // Elements of one array share a name and differ only by this index; all other controls keep
    // NoIndex.
    int index = ZuzivuvWin::NoIndex;
    Kind kind = Kind::Label;
    const char *parent = ""; // empty: the window itself
    // buildControl picks page widget page - 1. Children of any other parent keep 0, which is also
    // the value applyTabOrder passes for them.
    int page = 0;            // on PagePanel1: 1 for page 0, 2 for page 1
    // Converted into the parent's coordinates by toParent when the control is built.
    QRect rect = {};         // in window coordinates
    // Orders only the children of the same parent. Equal values keep table order; for example
    // GroupBox3 and GroupBox1's PagePanel1 both have 0 but never compete.
    int tabIndex = 0;
    // When both are set, the looked-up caption wins over the fixed text. The lookup is called with
    // an empty string.
    Caption caption = nullptr;      // a looked-up text ...
    const char16_t *text = nullptr; // ... or a fixed one
    Face face = Face::SmallSystem;
    int fontSize = 0; // 0: the face's default size
    unsigned flags = 0;
    int alignment = 0;               // 0 default, 1 left, 2 centred, 3 right
    const char16_t *items = nullptr; // rows separated by carriage returns
    // When set, it takes precedence over items.
    QStringList (*itemSource)() = nullptr;
    // Suursuhde's row 15 is "100", counting from "900" as row 0. A page control's 0 shows its
    // first page.
    int selectedRow = -1;       // -1: none (also the page shown by a page control)
    // For example, "###" gives the field a DigitsValidator with 3 places.
    const char *mask = nullptr; // digit mask "###": one digit place per '#'
};

using namespace kieliversiot;

// clang-format off
const ControlRecord kForm[] = {
    // The grey-levels group, below the small form's bottom edge.
    {.name = "GroupBox3", .kind = Kind::GroupBox, .rect = {18, 438, 558, 138}, .tabIndex = 0,
     .caption = k_kehys_harmaasavyjenMaara, .face = Face::System, .flags = Bold | Hidden},
    {.name = "savymaara", .kind = Kind::TextArea, .parent = "GroupBox3", .rect = {205, 505, 67, 16}, .tabIndex = 0,
     .text = u"", .flags = Bold | ReadOnly | Multiline | NoBorder | NoFocusRing | GreyBackground, .alignment = 2},
    {.name = "StaticText16", .parent = "GroupBox3", .rect = {26, 479, 172, 15}, .tabIndex = 1,
     .caption = kTekstiTulostinresoluutio, .flags = Bold | Multiline},
    {.name = "tulostusres", .kind = Kind::PopupMenu, .parent = "GroupBox3", .rect = {205, 477, 70, 20}, .tabIndex = 2,
     .flags = Bold, .items = u"4800\r2400\r1600\r1200\r800\r600\r300"},
    {.name = "StaticText17", .parent = "GroupBox3", .rect = {26, 506, 146, 15}, .tabIndex = 4,
     .caption = kTekstiHarmaasavyja, .flags = Bold},
    {.name = "oletus", .parent = "GroupBox3", .rect = {287, 473, 282, 40}, .tabIndex = 6,
     .text = u"", .face = Face::HelveticaNeue, .flags = Multiline},
    {.name = "linjatiheysmaksimi", .parent = "GroupBox3", .rect = {287, 515, 282, 40}, .tabIndex = 7,
     .text = u"Linjatiheysmaksimi", .face = Face::HelveticaNeue, .flags = Italic | Multiline},
    {.name = "Label1", .parent = "GroupBox3", .rect = {27, 554, 542, 19}, .tabIndex = 8,
     .caption = kTekstiVaroitusSuperCell, .face = Face::HelveticaNeue, .fontSize = 10, .flags = Italic | Multiline},

    // The size frame with the colour-mode and unit groups, the page selector and the pages.
    {.name = "GroupBox1", .kind = Kind::GroupBox, .rect = {18, 21, 558, 235}, .tabIndex = 2,
     .caption = k_kehys_kuvanKoko, .face = Face::System, .flags = Bold},
    {.name = "dokkoko", .kind = Kind::Field, .parent = "GroupBox1", .rect = {464, 211, 90, 18}, .tabIndex = 1,
     .text = u"", .flags = ReadOnly | NoFocusRing},
    {.name = "StaticText8", .parent = "GroupBox1", .rect = {464, 193, 95, 16}, .tabIndex = 2,
     .caption = kTekstiDokuKoko, .flags = Bold},
    {.name = "GroupBox5", .kind = Kind::GroupBox, .parent = "GroupBox1", .rect = {470, 75, 92, 112}, .tabIndex = 3,
     .caption = kTekstiVarit, .flags = Bold},
    {.name = "bharmaa", .kind = Kind::RadioButton, .parent = "GroupBox5", .rect = {478, 115, 67, 18}, .tabIndex = 0,
     .caption = kRBharmaa, .flags = Bold | Checked},
    {.name = "brgb", .kind = Kind::RadioButton, .parent = "GroupBox5", .rect = {478, 137, 67, 18}, .tabIndex = 1,
     .text = u"RGB", .flags = Bold},
    {.name = "bcmyk", .kind = Kind::RadioButton, .parent = "GroupBox5", .rect = {478, 159, 67, 18}, .tabIndex = 2,
     .caption = k_cmykvarit, .flags = Bold},
    {.name = "blineart", .kind = Kind::RadioButton, .parent = "GroupBox5", .rect = {478, 93, 67, 18}, .tabIndex = 3,
     .caption = k_yksibittinen, .flags = Bold},
    {.name = "GroupBox6", .kind = Kind::GroupBox, .parent = "GroupBox1", .rect = {32, 166, 128, 76}, .tabIndex = 6,
     .caption = kTekstiMittayksikot, .flags = Bold | OnTop},
    {.name = "bmm", .kind = Kind::RadioButton, .parent = "GroupBox6", .rect = {37, 189, 54, 16}, .tabIndex = 0,
     .text = u"mm", .flags = Bold | Checked},
    {.name = "binch", .kind = Kind::RadioButton, .parent = "GroupBox6", .rect = {94, 189, 57, 16}, .tabIndex = 1,
     .caption = k_tuuma, .flags = Bold},
    {.name = "bcm", .kind = Kind::RadioButton, .parent = "GroupBox6", .rect = {37, 213, 54, 16}, .tabIndex = 2,
     .text = u"cm", .flags = Bold},
    {.name = "bpt", .kind = Kind::RadioButton, .parent = "GroupBox6", .rect = {94, 213, 57, 16}, .tabIndex = 3,
     .caption = k_piste, .flags = Bold},
    {.name = "SegmentedControl1", .kind = Kind::Segmented, .parent = "GroupBox1", .rect = {30, 54, 379, 24},
     .tabIndex = 8, .face = Face::System},
    {.name = "PagePanel1", .kind = Kind::PagePanel, .parent = "GroupBox1", .rect = {28, 80, 415, 159}, .tabIndex = 0,
     .selectedRow = 0},

    // Page 0, "Scanned Originals".
    {.name = "Suursuhde", .kind = Kind::PopupMenu, .parent = "PagePanel1", .page = 1, .rect = {343, 153, 60, 20},
     .tabIndex = 0, .flags = Bold | Compact,
     .items = u"900\r800\r700\r600\r568\r500\r400\r300\r284\r250\r200\r175\r150\r141\r125\r100\r75\r71\r50\r35\r25\r18",
     .selectedRow = 15},
    {.name = "StaticText1", .parent = "PagePanel1", .page = 1, .rect = {104, 127, 13, 16}, .tabIndex = 1,
     .text = u"X", .flags = Bold, .alignment = 2},
    {.name = "OtsikkoSize", .index = 0, .kind = Kind::OtsikkoSizeElement, .parent = "PagePanel1", .page = 1,
     .rect = {30, 108, 88, 16}, .tabIndex = 2, .caption = kTekstiKoko, .flags = Bold},
    {.name = "cma", .kind = Kind::Field, .parent = "PagePanel1", .page = 1, .rect = {30, 126, 70, 18}, .tabIndex = 3,
     .text = u""},
    {.name = "cmb", .kind = Kind::Field, .parent = "PagePanel1", .page = 1, .rect = {122, 126, 70, 18}, .tabIndex = 4,
     .text = u""},
    {.name = "StaticText3", .parent = "PagePanel1", .page = 1, .rect = {30, 92, 116, 16}, .tabIndex = 5,
     .caption = kTekstiOriginaali, .flags = Bold},
    {.name = "StaticText4", .parent = "PagePanel1", .page = 1, .rect = {218, 92, 134, 16}, .tabIndex = 6,
     .caption = kTekstiSkannattuKuva, .flags = Bold},
    {.name = "cmc", .kind = Kind::Field, .parent = "PagePanel1", .page = 1, .rect = {218, 126, 75, 18}, .tabIndex = 7,
     .text = u""},
    {.name = "cmd", .kind = Kind::Field, .parent = "PagePanel1", .page = 1, .rect = {327, 126, 75, 18}, .tabIndex = 8,
     .text = u""},
    {.name = "pikselia", .index = 0, .kind = Kind::pikseliaElement, .parent = "PagePanel1", .page = 1,
     .rect = {218, 210, 75, 18}, .tabIndex = 9, .text = u"", .flags = ReadOnly | NoFocusRing},
    {.name = "pikselib", .index = 0, .kind = Kind::pikselibElement, .parent = "PagePanel1", .page = 1,
     .rect = {327, 210, 75, 18}, .tabIndex = 10, .text = u"", .flags = ReadOnly | NoFocusRing},
    {.name = "StaticText7", .parent = "PagePanel1", .page = 1, .rect = {218, 192, 111, 16}, .tabIndex = 11,
     .caption = kTekstiKokoPikseleina, .flags = Bold},
    {.name = "origkoko", .kind = Kind::PopupMenu, .parent = "PagePanel1", .page = 1, .rect = {126, 90, 60, 20},
     .tabIndex = 12, .flags = Bold | Compact,
     .items = u"A0\rA1\rA2\rA3\rA4\rA5\rA6\rA7\rA8\rA9\rA10\rB0\rB1\rB2\rB3\rB4\rB5\rB6\rB7\rB8\rB9\rB10\r"
              u"Film 35mm\rFilm 645\rFilm 6\u00D76\rFilm 6\u00D77\rFilm 4\u00D75\rFilm 5\u00D77\rFilm 8\u00D710\r\r"},
    {.name = "suurkoko", .kind = Kind::PopupMenu, .parent = "PagePanel1", .page = 1, .rect = {343, 92, 60, 20},
     .tabIndex = 13, .flags = Bold | Compact,
     .items = u"A0\rA1\rA2\rA3\rA4\rA5\rA6\rA7\rA8\rA9\rA10\rB0\rB1\rB2\rB3\rB4\rB5\rB6\rB7\rB8\rB9\rB10\r\r"},
    {.name = "StaticText10", .parent = "PagePanel1", .page = 1, .rect = {202, 155, 133, 15}, .tabIndex = 14,
     .caption = kTekstiSuurennussuhde, .flags = Bold, .alignment = 3},
    {.name = "StaticText11", .parent = "PagePanel1", .page = 1, .rect = {304, 127, 13, 16}, .tabIndex = 15,
     .text = u"X", .flags = Bold, .alignment = 2},
    {.name = "OtsikkoSize", .index = 1, .kind = Kind::OtsikkoSizeElement, .parent = "PagePanel1", .page = 1,
     .rect = {218, 108, 88, 16}, .tabIndex = 16, .caption = kTekstiKoko, .flags = Bold},
    {.name = "StaticText12", .parent = "PagePanel1", .page = 1, .rect = {304, 211, 13, 16}, .tabIndex = 17,
     .text = u"X", .flags = Bold, .alignment = 2},

    // Page 1, "Digital Originals".
    {.name = "StaticText19", .parent = "PagePanel1", .page = 2, .rect = {224, 164, 111, 16}, .tabIndex = 0,
     .caption = kTekstiKokoPikseleina, .flags = Bold},
    {.name = "StaticText20", .parent = "PagePanel1", .page = 2, .rect = {305, 180, 13, 16}, .tabIndex = 1,
     .text = u"X", .flags = Bold, .alignment = 2},
    {.name = "pikselia", .index = 1, .kind = Kind::pikseliaElement, .parent = "PagePanel1", .page = 2,
     .rect = {224, 177, 70, 18}, .tabIndex = 2, .text = u"", .flags = NoFocusRing},
    {.name = "pikselib", .index = 1, .kind = Kind::pikselibElement, .parent = "PagePanel1", .page = 2,
     .rect = {330, 177, 70, 18}, .tabIndex = 3, .text = u"", .flags = NoFocusRing},
    {.name = "cme", .kind = Kind::Field, .parent = "PagePanel1", .page = 2, .rect = {224, 211, 70, 18}, .tabIndex = 4,
     .text = u""},
    {.name = "cmf", .kind = Kind::Field, .parent = "PagePanel1", .page = 2, .rect = {328, 211, 70, 18}, .tabIndex = 5,
     .text = u""},
    {.name = "StaticText21", .parent = "PagePanel1", .page = 2, .rect = {304, 211, 13, 16}, .tabIndex = 6,
     .text = u"X", .flags = Bold, .alignment = 2},
    {.name = "OtsikkoSize", .index = 2, .kind = Kind::OtsikkoSizeElement, .parent = "PagePanel1", .page = 2,
     .rect = {224, 197, 88, 16}, .tabIndex = 7, .caption = kTekstiKoko, .flags = Bold},
    {.name = "tiedostonNimi", .parent = "PagePanel1", .page = 2, .rect = {35, 80, 393, 20}, .tabIndex = 8,
     .text = u"", .face = Face::System, .flags = Bold},
    {.name = "GroupBoxMegapikselit", .kind = Kind::GroupBox, .parent = "PagePanel1", .page = 2,
     .rect = {215, 112, 208, 48}, .tabIndex = 10, .text = u"", .face = Face::System, .flags = Hidden},
    {.name = "LabelKaksoispiste", .kind = Kind::DesktopLabel, .parent = "GroupBoxMegapikselit", .page = 2,
     .rect = {310, 127, 21, 20}, .tabIndex = 1, .text = u":", .face = Face::System, .fontSize = 20, .flags = Bold,
     .alignment = 2},
    {.name = "TextFieldKuvasuhde2", .kind = Kind::DesktopTextField, .parent = "GroupBoxMegapikselit", .page = 2,
     .rect = {325, 131, 35, 18}, .tabIndex = 2, .text = u"", .flags = NoFocusRing, .alignment = 1},
    {.name = "TextFieldKuvasuhde1", .kind = Kind::DesktopTextField, .parent = "GroupBoxMegapikselit", .page = 2,
     .rect = {280, 131, 33, 18}, .tabIndex = 3, .text = u"", .flags = NoFocusRing, .alignment = 3},
    {.name = "TextFieldMegapikselit", .kind = Kind::DesktopTextField, .parent = "GroupBoxMegapikselit", .page = 2,
     .rect = {225, 131, 30, 18}, .tabIndex = 4, .text = u"", .flags = NoFocusRing, .alignment = 3},
    {.name = "Label4", .kind = Kind::DesktopLabel, .parent = "GroupBoxMegapikselit", .page = 2,
     .rect = {225, 115, 30, 18}, .tabIndex = 5, .caption = K_megapixels, .flags = Bold, .alignment = 2},
    {.name = "PopupMenu1", .kind = Kind::DesktopPopupMenu, .parent = "GroupBoxMegapikselit", .page = 2,
     .rect = {370, 130, 42, 20}, .tabIndex = 6, .flags = Compact, .items = u"4:3\r3:2\r5:4\r5:3\r14:9\r16:10\r16:9\r2:1\r1:1\r11:5"},
    {.name = "Label5", .kind = Kind::DesktopLabel, .parent = "GroupBoxMegapikselit", .page = 2,
     .rect = {280, 115, 132, 18}, .tabIndex = 7, .caption = k_aspectRatio, .flags = Bold, .alignment = 2},
    {.name = "TiedostonPolku", .parent = "PagePanel1", .page = 2, .rect = {35, 94, 149, 56}, .tabIndex = 11,
     .caption = kRaahausohje, .flags = Bold | Multiline},
    {.name = "TiedostonPolku1", .parent = "PagePanel1", .page = 2, .rect = {246, 94, 189, 18}, .tabIndex = 12,
     .caption = k_LaskeKuvanPIkselikoonMukaan, .flags = Bold | Multiline},
    {.name = "Canvas1", .kind = Kind::Arrow, .parent = "PagePanel1", .page = 2, .rect = {224, 94, 14, 14},
     .tabIndex = 13, .flags = NoFocus},

    // The screening group, shown with both pages.
    {.name = "GroupBox2", .kind = Kind::GroupBox, .rect = {18, 282, 558, 125}, .tabIndex = 3,
     .caption = k_kehys_kuvantulostusvaatimukset, .face = Face::System, .flags = Bold},
    {.name = "StaticText6", .parent = "GroupBox2", .rect = {26, 320, 88, 17}, .tabIndex = 0,
     .caption = kTekstiPikselikerroin, .flags = Bold},
    {.name = "piks", .kind = Kind::PopupMenu, .parent = "GroupBox2", .rect = {26, 340, 65, 20}, .tabIndex = 1,
     .flags = Bold},
    {.name = "lpcm", .kind = Kind::PopupMenu, .parent = "GroupBox2", .rect = {265, 320, 70, 20}, .tabIndex = 2,
     .flags = Bold,
     .items = u"100\r94\r90\r84\r80\r74\r70\r64\r60\r54\r50\r44\r42\r40\r36\r34\r32\r30\r26\r24\r22\r20\r14\r10"},
    {.name = "StaticText13", .parent = "GroupBox2", .rect = {118, 320, 148, 17}, .tabIndex = 3,
     .caption = kTekstiLinjatiheysCm, .flags = Bold},
    {.name = "StaticText14", .parent = "GroupBox2", .rect = {118, 348, 148, 17}, .tabIndex = 4,
     .caption = kTekstiLinjatiheysTuuma, .flags = Bold},
    {.name = "lpi", .kind = Kind::PopupMenu, .parent = "GroupBox2", .rect = {265, 348, 70, 20}, .tabIndex = 5,
     .flags = Bold,
     .items = u"250\r235\r225\r210\r200\r185\r175\r160\r150\r135\r125\r110\r105\r100\r90\r85\r80\r75\r65\r60\r55\r50\r35\r25"},
    {.name = "StaticText15", .parent = "GroupBox2", .rect = {118, 378, 148, 16}, .tabIndex = 6,
     .caption = kTekstiKuvanResoluutio, .flags = Bold | Multiline},
    {.name = "skandpi", .kind = Kind::Field, .parent = "GroupBox2", .rect = {265, 375, 64, 18}, .tabIndex = 7,
     .text = u"", .flags = ReadOnly | NoFocusRing, .mask = "###"},
    {.name = "StaticText18", .parent = "GroupBox2", .rect = {346, 319, 221, 17}, .tabIndex = 8,
     .caption = kTekstiPainolaatu, .flags = Bold},
    {.name = "tulostinresminimi", .parent = "GroupBox2", .rect = {346, 367, 229, 40}, .tabIndex = 10,
     .text = u"Minimitulostinres", .face = Face::HelveticaNeue, .flags = Hidden | Multiline | Italic},
    {.name = "lehtilaatu", .parent = "GroupBox2", .rect = {346, 337, 225, 40}, .tabIndex = 11,
     .text = u"", .face = Face::HelveticaNeue, .flags = Multiline},

    // Hidden controls left of the content area.
    {.name = "StaticText9", .rect = {-207, 65, 64, 16}, .tabIndex = 4, .caption = kTekstiPaperikoot,
     .face = Face::Geneva, .fontSize = 9, .flags = Bold | Hidden},
    {.name = "mitat", .kind = Kind::PopupMenu, .rect = {-188, 21, 60, 16}, .tabIndex = 5, .face = Face::System,
     .fontSize = 10, .flags = Bold | Hidden, .items = u"mm\rcm\rinch\rpt", .selectedRow = 0},
    {.name = "mittavertailutaulukko", .kind = Kind::Listbox, .rect = {-159, -33, 74, 126}, .tabIndex = 7,
     .face = Face::System, .fontSize = 12, .flags = Hidden, .itemSource = mittavertailutaulukko::rows},
    {.name = "bpi", .kind = Kind::RadioButton, .rect = {-150, -70, 40, 14}, .tabIndex = 9, .text = u"pica",
     .face = Face::Geneva, .fontSize = 9, .flags = Bold | Hidden},

    // The window's toolbar: placed by the window, not by position.
    {.name = "Toolbar11", .kind = Kind::Toolbar},
};
// clang-format on

constexpr int kControlCount = int(std::size(kForm));
// The table's length is checked at compile time, so adding or removing a record means updating
// this count.
static_assert(std::size(kForm) == 78, "the main window has 78 controls");

// The designed font: pixel sizes, with bold, italic and underline always set, so that nothing is
// inherited from a bold group box.
QFont designedFont(const ControlRecord &r) {
    QFont font;
    // Pixel sizes: 13 for the named faces and System, 11 for SmallSystem, unless the record sets
    // its own size.
    int defaultSize = 13;
    switch (r.face) {
    case Face::System:
    case Face::SmallSystem:
#ifndef Q_OS_MACOS
        // The positions are designed for the metrics of a Helvetica-like system font; wider
        // default faces would cut the captions.
        font.setFamilies(systemFontFamilies());
#endif
        if (r.face == Face::SmallSystem)
            defaultSize = 11;
        break;
    case Face::HelveticaNeue: {
        // Static, so the installed families are looked up once, on first use. The first installed
        // face in the list is preferred, and the style hint covers the case where none is
        // installed.
        static const QStringList helveticaNeue = installedFamilies(
            {QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica"), QStringLiteral("Arial"),
             QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setFamilies(helveticaNeue);
        font.setStyleHint(QFont::SansSerif);
        break;
    }
    case Face::Geneva: {
        static const QStringList geneva = installedFamilies(
            {QStringLiteral("Geneva"), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
        font.setFamilies(geneva);
        font.setStyleHint(QFont::SansSerif);
        break;
    }
    }
    // For example, Label1 with fontSize 10 gets 10 px, and StaticText16 with the SmallSystem
    // default gets 11 px.
    font.setPixelSize(r.fontSize > 0 ? r.fontSize : defaultSize);
    font.setBold(r.flags & Bold);
    font.setItalic(r.flags & Italic);
    font.setUnderline(false);
    return font;
}

// Codes 0 (default) and 1 (left) both give left alignment.
Qt::Alignment horizontalAlignment(int code) {
    switch (code) {
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// An item source is called on every use. A record with neither source nor items gives an empty
// list, and the combo box or list stays empty.
QStringList itemsOf(const ControlRecord &r) {
    if (r.itemSource)
        return r.itemSource();
    if (!r.items)
        return {};
    // Each carriage return starts a new row, so "4:3\r3:2" gives two rows, and each trailing
    // separator adds an empty row.
    return QString::fromUtf16(r.items).split(QLatin1Char('\r'));
}

// An invalid colour leaves the background role untouched, so only the text is made black. Setting
// all three colour groups keeps the colours the same in inactive and disabled windows.
void setColours(QWidget *w, const QColor &background, QPalette::ColorRole backgroundRole,
                QPalette::ColorRole textRole) {
    QPalette palette = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (background.isValid())
            palette.setColor(group, backgroundRole, background);
        palette.setColor(group, textRole, Qt::black);
    }
    w->setPalette(palette);
}

// A text field's white background and black text, the same in light and dark appearance.
void setFieldColours(QLineEdit *field) {
    setColours(field, Qt::white, QPalette::Base, QPalette::Text);
}

// Black text on the window's own background, which is light in a light colour scheme; on the dark
// background of a dark scheme the scheme's text colour keeps the text readable.
void setLabelColours(QLabel *label) {
    // A lightness below 128 means a dark window background; the palette is then left as the scheme
    // made it.
    if (label->palette().color(QPalette::Window).lightness() < 128)
        return;
    setColours(label, QColor(), QPalette::Window, QPalette::WindowText);
}

// A combo box fills itself with signals blocked (Qt selects row 0 by itself when the first row
// comes), then stands on its designed row.
void fillList(QComboBox *list, const ControlRecord &r) {
    const QSignalBlocker blocker(list);
    list->addItems(itemsOf(r));
    // A row of -1 leaves the list with no current row. Because signals are blocked, neither the
    // added rows nor this call reaches currentIndexChanged.
    list->setCurrentIndex(r.selectedRow);
}

} // namespace

// ---------------------------------------------------------------------------------------------

void ZuzivuvWin::Layout() {
    setWindowTitle(kieliversiot::kIkkunaKalvenmitta());
    // The menu bar is built by the shared MenuBar1 instance for this window.
    setMenuBar(MenuBar1::instance()->buildMenuBar(this));
    // A titled window with a close and a minimise button; the user cannot resize it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("ZuzivuvWinContent"));
    // The content is SmallHeight tall, so records placed lower, such as GroupBox3 at y 438, lie
    // outside the visible area.
    content->setFixedSize(DesignedWidth, SmallHeight);
    setCentralWidget(content);
    // The window takes its size from the fixed-size content rather than letting the user resize
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setContextMenuPolicy(Qt::NoContextMenu);

    // A zero-size child that can take no focus, found by its object name "ikkuna".
    focusHolder_ = new QWidget(content);
    focusHolder_->setObjectName(QStringLiteral("ikkuna"));
    focusHolder_->setFocusPolicy(Qt::NoFocus);
    focusHolder_->setGeometry(0, 0, 0, 0);
}

// Subtracts the parent's origin within the content widget. For example, dokkoko at window position
// (464, 211) inside GroupBox1 at (18, 21) lands at (446, 190). The parent must already have its
// geometry, which holds because parents come earlier in the table.
QPoint ZuzivuvWin::toParent(const QWidget *parent, const QPoint &windowPos) const {
    return windowPos - parent->mapTo(centralWidget(), QPoint(0, 0));
}

void ZuzivuvWin::CreateControls() {
    // Table order is creation order. buildControl looks each parent up by name, so a parent must
    // be built before its children.
    for (int i = 0; i < kControlCount; ++i)
        buildControl(i);

    // Controls meant to lie above siblings created after them.
    for (const ControlRecord &r : kForm)
        if (r.flags & OnTop)
            controlByName(QString::fromLatin1(r.name))->raise();

    // A caption that the face in use makes wider than its designed box is drawn smaller, now and
    // whenever a text or font changes later.
    keepCaptionsWhole(centralWidget());

    // Binding needs every control registered, and the tab order walk looks controls up by name, so
    // both follow the build.
    bindAccessors();
    applyTabOrder();
}

// Steps 1 to 7 for one control of the table.
QWidget *ZuzivuvWin::buildControl(int record) {
    const ControlRecord &r = kForm[record];
    QWidget *const content = centralWidget();
    const QString name = QString::fromLatin1(r.name);
    // The containing widget: the window's content, a page of the page control, or a group.
    QWidget *parent = content;
    // An empty parent name means the content widget. Q_ASSERT checks the lookup only in debug
    // builds.
    if (r.parent[0] != '\0') {
        parent = controlByName(QString::fromLatin1(r.parent));
        Q_ASSERT(parent);
        // Children of the page control go onto one of its pages: page 1 maps to widget 0, page 2
        // to widget 1.
        if (auto *pages = qobject_cast<QStackedWidget *>(parent))
            parent = pages->widget(r.page - 1);
    }

    // Steps 1 and 2: the control, constructed with its index where it is an array element.
    QWidget *w = nullptr;
    switch (r.kind) {
    case Kind::GroupBox:
        w = new QGroupBox(parent);
        break;
    case Kind::TextArea:
        w = new QTextEdit(parent);
        break;
    case Kind::Label:
    case Kind::DesktopLabel:
        w = new QLabel(parent);
        break;
    case Kind::PopupMenu:
    case Kind::DesktopPopupMenu:
        w = new QComboBox(parent);
        break;
    case Kind::Field:
        w = new omaKentta(parent);
        break;
    case Kind::RadioButton:
        w = new QRadioButton(parent);
        break;
    case Kind::Segmented:
        w = new SegmentedControl(parent);
        break;
    case Kind::PagePanel: {
        auto *pages = new QStackedWidget(parent);
        // Exactly two blank pages, matching the page values 1 and 2 used in the table.
        pages->addWidget(new QWidget);
        pages->addWidget(new QWidget);
        w = pages;
        break;
    }
    case Kind::OtsikkoSizeElement:
        // Array elements receive their index at construction, since OtsikkoSize keeps it in a
        // const member.
        w = new controlarrays::OtsikkoSize(r.index, parent);
        break;
    case Kind::pikseliaElement:
        w = new controlarrays::pikselia(r.index, parent);
        break;
    case Kind::pikselibElement:
        w = new controlarrays::pikselib(r.index, parent);
        break;
    case Kind::DesktopTextField:
        w = new QLineEdit(parent);
        break;
    case Kind::Arrow:
        w = new SuuntaKangas(parent);
        break;
    case Kind::Listbox:
        w = new QListWidget(parent);
        break;
    case Kind::Toolbar:
        // The toolbar's parent is the window rather than the table parent, and it has no designed
        // geometry.
        w = new Toolbar1(this);
        break;
    }

    // Step 3: registration under the control's name.
    registerControl(name, r.index, w);

    // Step 4: colours of the newer-style controls, then the looked-up caption or text.
    // Step 5: the design-time settings, among them a fixed caption or text.
    const QString text = r.caption ? r.caption(QString()) : r.text ? QString::fromUtf16(r.text) : QString();
    // A toolbar's font and place come from the window's toolbar area.
    if (r.kind != Kind::Toolbar) {
        w->setFont(designedFont(r));
        w->setGeometry(QRect(toParent(parent, r.rect.topLeft()), r.rect.size()));
    }
    // A control gets the settings of the first class that matches. OtsikkoSize elements take the
    // QLabel branch, and omaKentta along with the pixel-field arrays take the QLineEdit branch.
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        box->setTitle(text);
    } else if (auto *area = qobject_cast<QTextEdit *>(w)) {
        area->setReadOnly(r.flags & ReadOnly);
        area->setAcceptRichText(false);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setFrameStyle(QFrame::NoFrame);
        // Without the document margin, the text would not fit the 16-pixel-high designed box.
        area->document()->setDocumentMargin(0);
        QTextOption option = area->document()->defaultTextOption();
        option.setAlignment(horizontalAlignment(r.alignment));
        area->document()->setDefaultTextOption(option);
        area->setPlainText(text);
        QPalette palette = area->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // The text area's grey background and black text are fixed in every colour group,
            // whatever the colour scheme.
            palette.setColor(group, QPalette::Base, QColor(170, 170, 183));
            palette.setColor(group, QPalette::Text, Qt::black);
        }
        area->setPalette(palette);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        setLabelColours(label);
        label->setTextFormat(Qt::PlainText);
        // Only multiline labels wrap. They align to the top; single-line labels are centred
        // vertically.
        label->setWordWrap(r.flags & Multiline);
        label->setAlignment(horizontalAlignment(r.alignment) |
                            (r.flags & Multiline ? Qt::AlignTop : Qt::AlignVCenter));
        label->setText(text);
    } else if (auto *list = qobject_cast<QComboBox *>(w)) {
        // The compact drop-down is set before the rows are added.
        if (r.flags & Compact)
            useCompactDropDown(list);
        fillList(list, r);
        keepOpenListRowsWhole(list);
    } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
        setFieldColours(field);
        field->setAlignment(horizontalAlignment(r.alignment) | Qt::AlignVCenter);
        field->setReadOnly(r.flags & ReadOnly);
        // A file dropped on a field is the window's image drop, not text for the field.
        field->setAcceptDrops(false);
        // The mask only sets the number of digit places. For skandpi, "###" allows three digits.
        if (r.mask) {
            // The mask limits what a person types; text set by code stays as written.
            const int places = int(qstrlen(r.mask));
            field->setValidator(new DigitsValidator(places, field));
        }
        field->setText(text);
    } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
        radio->setText(text);
        // Radio buttons are grouped by their parent group box's name. bpi has no parent and
        // belongs to no group.
        if (r.parent[0] != '\0') {
            // The buttons of one group box form one radio group.
            QButtonGroup *&group = radioGroups_[QString::fromLatin1(r.parent)];
            // operator[] inserts a null entry for a new name, so the first button of each group
            // box creates the group, owned by the window.
            if (!group)
                group = new QButtonGroup(this);
            // The id is the number of buttons already in the group, so the first button added gets
            // 0.
            group->addButton(radio, int(group->buttons().size()));
        }
        // The group is exclusive by default, so checking a button unchecks the others in its
        // group. Only bharmaa and bmm start checked.
        radio->setChecked(r.flags & Checked);
    } else if (auto *pages = qobject_cast<QStackedWidget *>(w)) {
        pages->setCurrentIndex(r.selectedRow);
    } else if (auto *table = qobject_cast<QListWidget *>(w)) {
        // mittavertailutaulukko fills its list from mittavertailutaulukko::rows through
        // itemSource.
        table->addItems(itemsOf(r));
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else if (auto *bar = qobject_cast<Toolbar1 *>(w)) {
        // Always along the top, never moved, floated or hidden from a context menu.
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        addToolBar(Qt::TopToolBarArea, bar);
    }
    // The focus-ring attribute is honoured only on macOS.
    if (r.flags & NoFocusRing)
        w->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Canvas1 takes no focus from clicks or Tab.
    if (r.flags & NoFocus)
        w->setFocusPolicy(Qt::NoFocus);
    // Hiding a group box also hides its children, for example all of GroupBox3.
    if (r.flags & Hidden)
        w->setVisible(false);

    // Step 6: the page selector's two segments.
    if (auto *segments = qobject_cast<SegmentedControl *>(w)) {
        // Two segments of 189 pixels each, close to the designed width of 379. sizeToFit then
        // sizes the control to its segments.
        segments->addSegment(kieliversiot::kOriginaaliPaperi(), 189);
        segments->addSegment(kieliversiot::kOriginaaliDigitaalinen(), 189);
        segments->sizeToFit();
    }

    // Step 7: the field answers Select All itself while it has the focus.
    if (auto *field = qobject_cast<omaKentta *>(w)) {
        // Every omaKentta is covered, including the pikselia and pikselib elements, but not the
        // plain QLineEdit fields of the megapixel group.
        MenuBar1::instance()->addMenuHandler(field, QStringLiteral("EditSelectAll"),
                                             [field] { return field->_EditSelectAll_Action(); });
    }
    return w;
}

// The keyboard focus order: the controls of one parent by their tab index, a container's
// controls right after the container, page 0 before page 1.
void ZuzivuvWin::applyTabOrder() {
    // Collects widgets depth-first. Only those that accept Tab are chained at the end.
    QVector<QWidget *> order;
    // Uses std::function because the lambda calls itself for nested containers.
    std::function<void(const char *, int)> visit = [&](const char *parent, int page) {
        QVector<int> children;
        for (int i = 0; i < kControlCount; ++i) {
            const ControlRecord &r = kForm[i];
            // Parents are matched by name string. The toolbar is excluded so that its empty parent
            // does not put it among the top-level controls.
            if (r.kind == Kind::Toolbar || qstrcmp(r.parent, parent) != 0)
                continue;
            // Only children of PagePanel1 are filtered by page; for every other parent, the page
            // value is not checked.
            if (qstrcmp(parent, "PagePanel1") == 0 && r.page != page)
                continue;
            children.push_back(i);
        }
        // A stable sort keeps table order for equal tab indexes. In GroupBox1, the order becomes
        // PagePanel1 (0), dokkoko (1), StaticText8 (2), GroupBox5 (3), GroupBox6 (6),
        // SegmentedControl1 (8).
        std::stable_sort(children.begin(), children.end(),
                         [](int a, int b) { return kForm[a].tabIndex < kForm[b].tabIndex; });
        for (int i : children) {
            const ControlRecord &r = kForm[i];
            const QString name = QString::fromLatin1(r.name);
            // Array elements share a name, so their index is needed to pick the right widget.
            QWidget *w = r.index == NoIndex ? controlByName(name) : controlByNameIndex(name, r.index);
            // The page control itself is not added; its first page's controls come in order, then
            // the second page's.
            if (r.kind == Kind::PagePanel) {
                visit(r.name, 1);
                visit(r.name, 2);
            } else {
                order.push_back(w);
                // A group box's children follow it directly. GroupBoxMegapikselit sits on a page,
                // but its own children are found by parent name alone, so passing page 0 is
                // harmless.
                if (r.kind == Kind::GroupBox)
                    visit(r.name, 0);
            }
        }
    };
    // The walk starts with the content's direct children, whose parent name is empty.
    visit("", 0);
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        // Labels, group boxes and NoFocus controls do not accept Tab and are skipped. Read-only
        // fields are still chained, because their focus policy stays unchanged.
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
