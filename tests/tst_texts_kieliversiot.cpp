/*
 * Checks the kieliversiot text functions, each of which returns a text filed by an installed
 * translator under "kieliversiot." plus the function's name, or else its default text. A table
 * built from the X-macro include pairs every function's name with its lookup pointer and its
 * default, so a test can walk all texts at once. A StubTranslator installed anew in init and
 * removed in cleanup lets each test file translations by key and read them back at the next call.
 * The tests cover exact defaults, blanks and paragraph breaks, key spelling, texts sharing one
 * default, and a locale with no translation file.
 */
#include <QtTest>

#include "texts/kieliversiot.h"
#include "support/stubtranslator.h"

namespace {

// One row of the text table: name is the function's identifier, which is also the part of the
// translation key after "kieliversiot."; lookup is called with an empty QString throughout these
// tests.
struct Text {
    QString name;
    QString (*lookup)(const QString &);
    QString defaultText;
};

// Filled once, on the first call, as a function-local static. Each X(name, text) row of the
// included table becomes one entry: #name turns the identifier into its string, and the text goes
// through QString::fromUtf16, so every table text must be a UTF-16 literal. A row added to the
// table therefore joins every loop over allTexts.
const QList<Text> &allTexts() {
    static const QList<Text> texts = {
#define X(name, text) {QStringLiteral(#name), &kieliversiot::name, QString::fromUtf16(text)},
#include "texts/kieliversiot_table.h"
#undef X
    };
    return texts;
}

} // namespace

class TestKieliversiot : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a translator of its own, so translations filed by one test never reach the
    // next.
    void init();
    void cleanup();
    void defaultsWithoutTranslation();
    void exactDefaults_data();
    void exactDefaults();
    void explanationParagraphs();
    void blanksAtTheEnds();
    void everyTextHasItsOwnKey();
    void oddlySpeltKeys_data();
    void oddlySpeltKeys();
    void sameDefaultTranslatedAlone_data();
    void sameDefaultTranslatedAlone();
    void changedTranslationShowsAtNextUse();
    void noTranslationFileForTheLocale();

private:
    // Owned by the test object from init until cleanup; null outside that span.
    StubTranslator *translator = nullptr;
};

void TestKieliversiot::init() {
    translator = new StubTranslator;
    QVERIFY(QCoreApplication::installTranslator(translator));
}

// The translator is taken out of the application before it is deleted, and the pointer is reset so
// nothing later in the run reaches the deleted object.
void TestKieliversiot::cleanup() {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// With nothing filed in the stub, every lookup returns its default. The count is checked twice:
// once on the table and once on the distinct names. A row listed twice would keep the table at 72
// but leave 71 names.
void TestKieliversiot::defaultsWithoutTranslation() {
    QCOMPARE(allTexts().size(), 72);
    QSet<QString> names;
    for (const Text &text : allTexts()) {
        names.insert(text.name);
        QCOMPARE(text.lookup(QString()), text.defaultText);
        QVERIFY2(!text.defaultText.isEmpty(), qPrintable(text.name));
    }
    QCOMPARE(names.size(), 72);
}

// The expected strings are built with QString::fromUtf8 from escaped bytes, so the comparison does
// not depend on how the source file itself is encoded.
void TestKieliversiot::exactDefaults_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("About ends in one ellipsis character")
        << kieliversiot::kMenuAbout() << QString::fromUtf8("About Vantoli\u2026");
    QTest::newRow("Select All is French")
        << kieliversiot::kMenuValitseKaikki() << QString::fromUtf8("Tout s\xC3\xA9lectionner");
    QTest::newRow("show grays is Finnish, precomposed")
        << kieliversiot::kMenuNaytaHarmaaSavyt()
        << QString::fromUtf8("N\xC3\xA4yt\xC3\xA4 harmaas\xC3\xA4vyjen m\xC3\xA4\xC3\xA4r\xC3\xA4");
    QTest::newRow("hide grays is Finnish, precomposed")
        << kieliversiot::kMenuKatkaHarmaaSavyt()
        << QString::fromUtf8("K\xC3\xA4tke harmaas\xC3\xA4vyjen m\xC3\xA4\xC3\xA4r\xC3\xA4");
    // The "&" marks the menu's access letter and must stay in the default text.
    QTest::newRow("access letters kept") << kieliversiot::kMenuLeikkaa() << "Cu&t";
    QTest::newRow("plain apostrophe") << kieliversiot::kTekstiVaroitusSuperCell()
                                      << "These calculations don't take account the effect of the super "
                                         "cell technology.";
    QTest::newRow("150 advice") << kieliversiot::kSisTekstiLinajtiheys150()
                                << "The default screen frequency is 150 lpi and the suitable resolution for "
                                   "the image is 300 ppi (256 shades).";
}

void TestKieliversiot::exactDefaults() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
    // NFC turns a letter followed by a combining mark into one precomposed character. A decomposed
    // text would therefore differ from its own normal form, and this comparison would fail.
    QCOMPARE(actual, actual.normalized(QString::NormalizationForm_C)); // no combining marks
}

// The explanation is exactly 534 UTF-16 units long, and its paragraphs are separated by "\r\r",
// never by "\n". Splitting on "\r\r" must give five non-empty parts, none holding a stray "\r". A
// triple break would fail this: "a\r\r\rb" splits into "a" and "\rb".
void TestKieliversiot::explanationParagraphs() {
    const QString text = kieliversiot::kTekstiPikselikerroinSelitys();
    QCOMPARE(text.size(), 534);
    QVERIFY(!text.contains(u'\n'));
    const QStringList paragraphs = text.split(QStringLiteral("\r\r"));
    QCOMPARE(paragraphs.size(), 5);
    for (const QString &paragraph : paragraphs) {
        QVERIFY(!paragraph.isEmpty());
        QVERIFY(!paragraph.contains(u'\r'));
    }
    QCOMPARE(paragraphs.first(),
             "The ratio for the quality printing is 2, for the newspaper printing 1.5 is good enough.");
    QVERIFY(paragraphs[3].endsWith(QString::fromUtf8("background texture \u2013 for example.")));
}

// No default starts with a blank or ends with two blanks, and exactly the two named texts end with
// one. Because endInBlank is filled in table order, the expected list must follow that order too.
void TestKieliversiot::blanksAtTheEnds() {
    QStringList endInBlank;
    for (const Text &text : allTexts()) {
        QVERIFY2(!text.defaultText.startsWith(u' '), qPrintable(text.name));
        if (text.defaultText.endsWith(u' '))
            endInBlank << text.name;
        QVERIFY2(!text.defaultText.endsWith(QStringLiteral("  ")), qPrintable(text.name));
    }
    QCOMPARE(endInBlank, QStringList({"kSisTekstiTulostiresMinimi",
                                      "kSisTekstiMaksimilinjatiheysTulostinresoluutiollaOn"}));
}

// A text filed under each text's own key reaches that text and no other.
void TestKieliversiot::everyTextHasItsOwnKey() {
    // Each translation wraps the text's own name in angle brackets. A lookup that read a
    // neighbour's key would then show that neighbour's name: a function reading another text's key
    // would return "<" plus that other name plus ">".
    for (const Text &text : allTexts())
        translator->texts.insert(QStringLiteral("kieliversiot.") + text.name,
                                 QStringLiteral("<%1>").arg(text.name));
    for (const Text &text : allTexts())
        QCOMPARE(text.lookup(QString()), QStringLiteral("<%1>").arg(text.name));
}

// key is the spelling the function really uses, which matches its name as written. sisterKey is
// the regular spelling that a person editing translations might expect instead.
void TestKieliversiot::oddlySpeltKeys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sisterKey");
    QTest::addColumn<QString>("name");
    QTest::newRow("150") << "kieliversiot.kSisTekstiLinajtiheys150"
                         << "kieliversiot.kSisTekstiLinjatiheys150"
                         << "kSisTekstiLinajtiheys150";
    QTest::newRow("Katka") << "kieliversiot.kMenuKatkaHarmaaSavyt"
                           << "kieliversiot.kMenuKatkeHarmaaSavyt"
                           << "kMenuKatkaHarmaaSavyt";
    QTest::newRow("Tulostires") << "kieliversiot.kSisTekstiTulostiresMinimi"
                                << "kieliversiot.kSisTekstiTulostinresMinimi"
                                << "kSisTekstiTulostiresMinimi";
    QTest::newRow("PIkseli") << "kieliversiot.k_LaskeKuvanPIkselikoonMukaan"
                             << "kieliversiot.k_LaskeKuvanPikselikoonMukaan"
                             << "k_LaskeKuvanPIkselikoonMukaan";
    QTest::newRow("K_megapixels") << "kieliversiot.K_megapixels"
                                  << "kieliversiot.k_megapixels"
                                  << "K_megapixels";
}

// A translation filed under the regular spelling must leave the default in place. Only the key
// spelt as the function's name changes the text. The QVERIFY makes sure the row exists before the
// iterator is dereferenced.
void TestKieliversiot::oddlySpeltKeys() {
    QFETCH(QString, key);
    QFETCH(QString, sisterKey);
    QFETCH(QString, name);
    const auto text =
        std::find_if(allTexts().begin(), allTexts().end(), [&](const Text &t) { return t.name == name; });
    QVERIFY(text != allTexts().end());
    translator->texts.insert(sisterKey, QStringLiteral("wrong key"));
    QCOMPARE(text->lookup(QString()), text->defaultText);
    translator->texts.insert(key, QStringLiteral("right key"));
    QCOMPARE(text->lookup(QString()), QStringLiteral("right key"));
}

// kPainikePikselikerroin and kIkkunaPikselikerroin share the default "Ratio". Each row files a
// translation under one of the two keys only, and the other text must stay "Ratio".
void TestKieliversiot::sameDefaultTranslatedAlone_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("firstOfPair");
    QTest::newRow("toolbar Ratio") << "kieliversiot.kPainikePikselikerroin" << true;
    QTest::newRow("window Ratio") << "kieliversiot.kIkkunaPikselikerroin" << false;
}

// A text is found by its own key, never by its default text. This holds for the "Ratio" pair, and
// also for kTekstiKoko beside k_kehys_kuvanKoko and for kOhjelmanNimi beside kIkkunaKalvenmitta,
// where only the text whose key was filed changes.
void TestKieliversiot::sameDefaultTranslatedAlone() {
    QFETCH(QString, key);
    QFETCH(bool, firstOfPair);
    translator->texts.insert(key, QStringLiteral("Suhde"));
    QCOMPARE(kieliversiot::kPainikePikselikerroin(), firstOfPair ? "Suhde" : "Ratio");
    QCOMPARE(kieliversiot::kIkkunaPikselikerroin(), firstOfPair ? "Ratio" : "Suhde");

    translator->texts.insert(QStringLiteral("kieliversiot.kTekstiKoko"), QStringLiteral("Koko"));
    translator->texts.insert(QStringLiteral("kieliversiot.kOhjelmanNimi"), QStringLiteral("Ohjelma"));
    QCOMPARE(kieliversiot::kTekstiKoko(), "Koko");
    QCOMPARE(kieliversiot::k_kehys_kuvanKoko(), "Size");
    QCOMPARE(kieliversiot::kOhjelmanNimi(), "Ohjelma");
    QCOMPARE(kieliversiot::kIkkunaKalvenmitta(), "Vantoli");
}

// Nothing is cached between calls. A translation that is inserted, replaced or removed shows at
// the very next call, and removing it brings back the default "Close".
void TestKieliversiot::changedTranslationShowsAtNextUse() {
    const QString key = QStringLiteral("kieliversiot.kMenuClose");
    QCOMPARE(kieliversiot::kMenuClose(), "Close");
    translator->texts.insert(key, QStringLiteral("Sulje"));
    QCOMPARE(kieliversiot::kMenuClose(), "Sulje");
    translator->texts.insert(key, QStringLiteral("Fermer"));
    QCOMPARE(kieliversiot::kMenuClose(), "Fermer");
    translator->texts.remove(key);
    QCOMPARE(kieliversiot::kMenuClose(), "Close");
}

// For the Finnish locale, loadTranslations reports failure, and the texts keep their defaults.
void TestKieliversiot::noTranslationFileForTheLocale() {
    QVERIFY(!kieliversiot::loadTranslations(QLocale(QLocale::Finnish, QLocale::Finland)));
    QCOMPARE(kieliversiot::kMenuFile(), "&File");
}

QTEST_GUILESS_MAIN(TestKieliversiot)
#include "tst_texts_kieliversiot.moc"
