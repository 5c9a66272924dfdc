// The walk's judgments, each shown on a small window planted for it: a
// figure stored cut to whole units is found although something changed; a
// field declared to only choose what its window shows is held to that
// declaration; a text the field refused aloud is judged by what the field
// shows.
#include "walk.h"

#include "testsupport/widgets/desktoplocale.h"

#include "common/text/cp1250.h"
#include "mesgo/commandgate.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/numbercelldelegate.h"
#include "mesgo/numberfield.h"
#include "mesgo/maskedfield.h"
#include "mesgo/settling.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>

namespace crawler {
namespace {

// What the judged window stored last, as text.
std::optional<QString> judgedStored;

// A window with one field and "Použiť", wired through the settling; what
// "Použiť" stores is the test's (nothing: it refused, and the window stays).
// A window that `staysOpen` shows what it stored, as a grid does.
class JudgedWindow : public QDialog {
public:
    JudgedWindow(QLineEdit* field, std::function<std::optional<QString>()> stored, bool staysOpen = false)
    {
        setObjectName(QStringLiteral("JudgedWindow"));
        setWindowTitle(QStringLiteral("Posudzované okno"));
        field->setParent(this);
        auto* apply = new QPushButton(QStringLiteral("Použiť"), this);
        apply->setObjectName(QStringLiteral("Pouzit"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(apply);
        mesgo::command(this, apply, [this, stored, staysOpen]() {
            const std::optional<QString> now = stored();
            if (!now)
                return;
            judgedStored = now;
            if (!staysOpen)
                accept();
        });
    }
};

// A window of the test as the crawl finds one: opened by `show`, which
// runs it modal, with the fields it has.
FoundWindow foundWindow(const QString& road, const QString& className, const std::function<void()>& show)
{
    FoundWindow w;
    w.road = {road};
    w.objectName = className;
    w.className = className;
    w.open = [show](const Work& work) { return runOpening(show, work); };
    w.open([&](QWidget& window) { w.fields = fieldsOf(window); });
    return w;
}

// What the judged test windows hold: the figure their command stored, and
// back to nothing stored between roads.
WalkOptions optionsOverJudged()
{
    WalkOptions options;
    options.state = []() {
        HeldState s;
        s.model = judgedStored ? cp1250::fromUnicode(*judgedStored) : QByteArray("nič");
        return s;
    };
    options.backToExample = []() { judgedStored.reset(); };
    return options;
}

// The walk over a judged test window, texts typed as well as figures; its
// report printed, for the reader of a failing case.
Walk walkTextsOver(const FoundWindow& w)
{
    WalkOptions options = optionsOverJudged();
    options.texts = true;
    Walk walk(options);
    walk.walk(w);
    std::cout << walkReport(walk).toStdString() << std::endl;
    return walk;
}

using MakeField = std::function<QLineEdit*()>;
using Store = std::function<std::optional<QString>(QLineEdit&)>;

Walk walkOverJudged(const MakeField& makeField, const Store& store, bool staysOpen = false)
{
    const auto show = [makeField, store, staysOpen]() {
        QLineEdit* field = makeField();
        JudgedWindow dialog(field, [field, store]() { return store(*field); }, staysOpen);
        dialog.exec();
    };
    return walkTextsOver(foundWindow(QStringLiteral("posudzované okno"), QStringLiteral("JudgedWindow"), show));
}

int countFindings(const Walk& walk, const QString& part)
{
    int n = 0;
    for (const Finding& f : walk.findings())
        n += f.what.contains(part);
    return n;
}

mesgo::TNumberField* amountField()
{
    auto* suma = new mesgo::TNumberField;
    suma->setObjectName(QStringLiteral("Suma"));
    numinput::Limits limits;
    limits.decimals = 2;
    suma->setLimits(QStringLiteral("Suma"), limits);
    return suma;
}

class WalkJudgments : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        fixtures::DesktopLocaleTest::SetUp();
        judgedStored.reset();
    }
};

TEST_P(WalkJudgments, AFigureStoredCutToWholeUnitsIsFoundThoughSomethingChanged)
{
    const Walk walk = walkOverJudged([]() { return amountField(); },
                                     [](QLineEdit& f) {
                                         const double v = static_cast<mesgo::TNumberField&>(f).value();
                                         return QString::number(std::trunc(v), 'f', 0); // the fault planted
                                     });
    EXPECT_GT(countFindings(walk, QStringLiteral("zaokrúhlené alebo orezané")), 0);
}

TEST_P(WalkJudgments, AFigureStoredAsTypedPassesTheCheck)
{
    const Walk walk = walkOverJudged([]() { return amountField(); },
                                     [](QLineEdit& f) {
                                         return QString::number(static_cast<mesgo::TNumberField&>(f).value(), 'g', 17);
                                     });
    EXPECT_EQ(countFindings(walk, QStringLiteral("zaokrúhlené alebo orezané")), 0);
    EXPECT_TRUE(walk.unverified().isEmpty()) << walk.unverified().join(QLatin1Char('\n')).toStdString();
}

// A flat number that only chooses whose account the window shows.
QLineEdit* chooserField()
{
    auto* flat = new mesgo::TNumberField;
    flat->setObjectName(QStringLiteral("Byt"));
    flat->setLimits(QStringLiteral("Byt č."), numinput::wholeNumber(4));
    // The flat shown as the window opens: what the command does with it
    // is the window's own doing, the walk's measure of what typing does.
    flat->setValue(1);
    mesgo::declareChoosesWhatIsShown(flat);
    return flat;
}

TEST_P(WalkJudgments, AFieldThatOnlyChoosesWhatIsShownDropsNothingWhenLeft)
{
    const Walk walk = walkOverJudged(chooserField, [](QLineEdit&) { return QStringLiteral("nezmenené"); });
    EXPECT_EQ(countFindings(walk, QStringLiteral("neuložilo ani sa nepýtalo")), 0);
    EXPECT_EQ(countFindings(walk, QStringLiteral("vyhlásenie je nepravdivé")), 0);
}

TEST_P(WalkJudgments, AFieldDeclaredToOnlyChooseWhatIsShownThatChangesDataIsReported)
{
    const Walk walk = walkOverJudged(chooserField, [](QLineEdit& f) { return f.text(); });
    EXPECT_GT(countFindings(walk, QStringLiteral("vyhlásenie je nepravdivé")), 0);
}

// A text field that takes out, as it is typed, a character the data file
// cannot hold and says so naming the field.
class RefusingTextField : public QLineEdit {
public:
    RefusingTextField()
    {
        setObjectName(QStringLiteral("Poznamka"));
        mesgo::declareText(this, QStringLiteral("Poznámka"), 40);
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            const QStringList missing = cp1250::missing(text);
            if (missing.isEmpty())
                return;
            QString kept = text;
            for (const QString& c : missing)
                kept.remove(c);
            setText(kept);
            MyMessage(QStringLiteral("Upozornenie"),
                      QStringLiteral("Znak „%1“ sa do súboru nedá uložiť; pole „Poznámka“ ho neprijalo.").arg(missing.front()),
                      mesgo::kNotice);
        });
    }
};

TEST_P(WalkJudgments, ATextRefusedAloudIsJudgedByWhatTheFieldShows)
{
    const Walk walk = walkOverJudged([]() { return new RefusingTextField; }, [](QLineEdit& f) { return f.text(); });
    // "Ωmega ø" shows as "mega " after the refusals, and "Použiť" stores
    // what the person saw.
    for (const Finding& f : walk.findings())
        EXPECT_NE(f.road, QStringLiteral("klik na Pouzit")) << f.line().toStdString();
    EXPECT_TRUE(walk.unverified().isEmpty()) << walk.unverified().join(QLatin1Char('\n')).toStdString();
}

// A password line of the bank's login; what "Použiť" does with it is the
// test's.
QLineEdit* passwordField()
{
    auto* password = new QLineEdit;
    password->setObjectName(QStringLiteral("Heslo"));
    password->setEchoMode(QLineEdit::Password);
    mesgo::declareText(password, QStringLiteral("Heslo"), 255);
    return password;
}

// What was written, as UTF-8 in a log file of the held state.
Walk walkOverPassword(const Store& store)
{
    const auto show = [store]() {
        QLineEdit* field = passwordField();
        JudgedWindow dialog(field, [field, store]() { return store(*field); });
        dialog.exec();
    };
    FoundWindow w = foundWindow(QStringLiteral("prihlásenie"), QStringLiteral("JudgedWindow"), show);
    WalkOptions options;
    options.state = []() {
        HeldState s;
        s.files[QStringLiteral("log")] = judgedStored ? judgedStored->toUtf8() : QByteArray("nič");
        return s;
    };
    options.backToExample = []() { judgedStored.reset(); };
    options.texts = true;
    Walk walk(options);
    walk.walk(w);
    std::cout << walkReport(walk).toStdString() << std::endl;
    return walk;
}

TEST_P(WalkJudgments, APasswordShownInAMessageOrWrittenIsFound)
{
    const Walk shown = walkOverPassword([](QLineEdit& f) -> std::optional<QString> {
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Heslo %1 banka neprijala.").arg(f.text()),
                  mesgo::kNotice);
        return std::nullopt;
    });
    EXPECT_GT(countFindings(shown, QStringLiteral("heslo ukázané v správe")), 0);
    const Walk written =
        walkOverPassword([](QLineEdit& f) { return QStringLiteral("prihlásenie s heslom %1").arg(f.text()); });
    EXPECT_GT(countFindings(written, QStringLiteral("heslo zapísané")), 0);
}

TEST_P(WalkJudgments, APasswordNeitherShownNorWrittenPasses)
{
    const Walk walk = walkOverPassword([](QLineEdit& f) -> std::optional<QString> {
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Nepodarilo sa prihlásiť."), mesgo::kNotice);
        if (f.text().isEmpty())
            return std::nullopt;
        return QStringLiteral("prihlásenie");
    });
    EXPECT_EQ(countFindings(walk, QStringLiteral("heslo")), 0);
}

// A text stored other than the field shows is not passed as stored: the
// walk notes it as one it could not find in what changed.
TEST_P(WalkJudgments, ATextStoredOtherThanTheFieldShowsIsNotPassed)
{
    const Walk walk =
        walkOverJudged([]() { return new RefusingTextField; }, [](QLineEdit& f) { return f.text().mid(1); });
    EXPECT_FALSE(walk.unverified().isEmpty());
}

// A text the walk types as a bad one is judged by the field's kind: in a
// field that takes eleven digits "99999999999" is a figure, stored as
// typed, and no finding.
TEST_P(WalkJudgments, ATextIsJudgedGoodOrBadByTheFieldsOwnKind)
{
    const Walk walk = walkOverJudged(
        []() {
            auto* wide = new mesgo::TNumberField;
            wide->setObjectName(QStringLiteral("Hodnota"));
            numinput::Limits limits;
            limits.decimals = 2;
            limits.integerDigits = 12;
            limits.amount = true;
            wide->setLimits(QStringLiteral("Hodnota"), limits);
            return wide;
        },
        [](QLineEdit& f) { return QString::number(static_cast<mesgo::TNumberField&>(f).value(), 'f', 2); });
    for (const Finding& f : walk.findings())
        EXPECT_NE(f.typed, QStringLiteral("99999999999")) << f.line().toStdString();
    EXPECT_GE(walk.storedFound(), 2) << "12,5 and 99999999999 stored as typed";
}

// A window whose command takes what was typed without storing it (a
// wizard's next step, a recount): the field then holds the typed figure
// as its own. The walk does not type the next text into that window as
// into one just opened (typing the same figure again is no typing, and
// its close asks nothing): it opens the window anew.
class TakingWindow : public QDialog {
public:
    TakingWindow()
    {
        setObjectName(QStringLiteral("TakingWindow"));
        setWindowTitle(QStringLiteral("Okno, ktoré berie napísané"));
        auto* field = new mesgo::TNumberField(this);
        field->setObjectName(QStringLiteral("Pocet"));
        field->setLimits(QStringLiteral("Počet osôb"), numinput::wholeNumber(3));
        auto* take = new QPushButton(QStringLiteral("Prepočítať"), this);
        take->setObjectName(QStringLiteral("Prepocitat"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(take);
        mesgo::command(this, take, []() {});
    }
};

TEST_P(WalkJudgments, AWindowWhoseCommandTookTheTypingIsOpenedAnewForTheNextRoad)
{
    const auto show = []() {
        TakingWindow dialog;
        dialog.exec();
    };
    FoundWindow w = foundWindow(QStringLiteral("okno, ktoré berie napísané"), QStringLiteral("TakingWindow"), show);
    WalkOptions options;
    options.state = []() { return HeldState{}; };
    options.backToExample = []() {};
    Walk walk(options);
    walk.walk(w);
    std::cout << walkReport(walk).toStdString() << std::endl;
    // "12" typed into a window just opened and closed is asked about (the
    // program's own close question), never dropped.
    EXPECT_EQ(countFindings(walk, QStringLiteral("neuložilo ani sa nepýtalo")), 0);
}

// A window that answers for its own closing and asks nothing: what its
// field holds as it closes is kept for its next opening, or dropped.
QString keptText;

class ClosingWindow : public QDialog {
public:
    explicit ClosingWindow(bool keeps) : keeps_(keeps)
    {
        mesgo::guardsItsOwnClosing(this);
        setObjectName(QStringLiteral("ClosingWindow"));
        setWindowTitle(QStringLiteral("Okno, ktoré si pamätá"));
        field_ = new mesgo::TNumberField(this);
        field_->setObjectName(QStringLiteral("Pocet"));
        field_->setLimits(QStringLiteral("Počet osôb"), numinput::wholeNumber(3));
        field_->setText(keptText);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field_);
    }
    void reject() override
    {
        if (keeps_)
            keptText = field_->text();
        QDialog::reject();
    }

private:
    bool keeps_;
    mesgo::TNumberField* field_;
};

Walk walkOverClosing(bool keeps)
{
    keptText.clear();
    const auto show = [keeps]() {
        ClosingWindow dialog(keeps);
        dialog.exec();
    };
    FoundWindow w = foundWindow(QStringLiteral("okno, ktoré si pamätá"), QStringLiteral("ClosingWindow"), show);
    WalkOptions options;
    options.state = []() { return HeldState{}; };
    options.backToExample = []() {};
    Walk walk(options);
    walk.walk(w);
    std::cout << walkReport(walk).toStdString() << std::endl;
    return walk;
}

TEST_P(WalkJudgments, AFigureTheWindowKeepsForItsNextOpeningIsNotDropped)
{
    const Walk walk = walkOverClosing(true);
    EXPECT_EQ(countFindings(walk, QStringLiteral("neuložilo ani sa nepýtalo")), 0);
}

TEST_P(WalkJudgments, AFigureAWindowClosesOverUnaskedIsDropped)
{
    const Walk walk = walkOverClosing(false);
    EXPECT_GT(countFindings(walk, QStringLiteral("neuložilo ani sa nepýtalo")), 0);
}

// The judgments of the edges of a kind, each shown once on a window that
// has the fault and once on one without it.

// A flat number that names the flat whose payment is recorded (the flat
// chosen before is 1).
QLineEdit* flatField()
{
    auto* flat = new mesgo::TNumberField;
    flat->setObjectName(QStringLiteral("Byt"));
    flat->setLimits(QStringLiteral("Byt č."), numinput::wholeNumber(3));
    flat->setValue(1);
    mesgo::declareNamesAThing(flat, QStringLiteral("byt"));
    return flat;
}

bool refuseNamingTheField(const QString& field, const QString& text)
{
    MyMessage(QStringLiteral("Chyba"), QStringLiteral("„%1“ v poli „%2“ sa nedá prijať.").arg(text, field),
              mesgo::kNotice);
    return false;
}

TEST_P(WalkJudgments, AFigureThatNamesNoFlatAndStoresForTheOneChosenBeforeIsFound)
{
    const Walk walk = walkOverJudged(flatField, [](QLineEdit&) { return QStringLiteral("platba bytu 1"); });
    EXPECT_GT(countFindings(walk, QStringLiteral("nemenuje nič")), 0);
}

TEST_P(WalkJudgments, AFigureThatNamesNoFlatRefusedAloudPasses)
{
    const Walk walk = walkOverJudged(flatField, [](QLineEdit& f) -> std::optional<QString> {
        const double flat = static_cast<mesgo::TNumberField&>(f).value();
        if (flat < 1 || flat > 12)
            return refuseNamingTheField(QStringLiteral("Byt č."), f.text()) ? QString() : std::optional<QString>();
        return QStringLiteral("platba bytu %1").arg(flat);
    });
    EXPECT_EQ(countFindings(walk, QStringLiteral("nemenuje nič")), 0);
}

// A field of a quantity whose kind takes what a quantity never is.
struct LeewayCase {
    const char* name;
    bool negative;
    bool empty;
    const char* why;
    bool found;
};

TEST(WalkTexts, APriceQuantityReadingOrCountThatTakesASignOrReadsEmptyAsAFigureSaysWhy)
{
    const LeewayCase cases[] = {
        {"Množstvo", true, false, nullptr, true},
        {"Náklady", false, true, nullptr, true},
        {"Cena tepla", true, false, nullptr, true},
        {"Počet osôb v byte", false, true, nullptr, true},
        {"Rozpočítať pre obdobie [mesiace]", true, false, nullptr, true},
        {"Stav", false, true, "prázdna bunka je žiadny odpis", false},
        {"Množstvo", false, false, nullptr, false},
        {"Korekcia", true, true, nullptr, false},
    };
    for (const LeewayCase& c : cases) {
        numinput::Limits limits;
        limits.negative = c.negative;
        if (c.empty)
            limits.empty = 0.0;
        limits.why = c.why;
        const Kind kind = mesgo::numberKind(QString::fromUtf8(c.name), limits);
        EXPECT_EQ(!unexplainedLeeway(kind).isEmpty(), c.found) << c.name;
    }
}

// The walk reports such a kind found in a window as a finding of its own.
TEST_P(WalkJudgments, AQuantityFieldThatTakesASignWithoutSayingWhyIsFound)
{
    const Walk walk = walkOverJudged(
        []() {
            auto* f = new mesgo::TNumberField;
            f->setObjectName(QStringLiteral("Mnozstvo"));
            numinput::Limits limits;
            limits.negative = true;
            f->setLimits(QStringLiteral("Množstvo"), limits);
            return f;
        },
        [](QLineEdit& f) { return f.text(); });
    EXPECT_GT(countFindings(walk, QStringLiteral("nepovie prečo")), 0);
}

// A reading cell that reads an empty text as "no reading" and stores it as
// the reading 0 over the one it held.
QLineEdit* readingField()
{
    auto* f = new mesgo::TNumberField;
    f->setObjectName(QStringLiteral("Stav"));
    numinput::Limits limits;
    limits.decimals = 4;
    limits.empty = 0.0;
    limits.why = "prázdne pole je žiadny odpis";
    limits.emptyIsNoFigure = true;
    f->setLimits(QStringLiteral("Stav"), limits);
    f->setText(QStringLiteral("138"));
    return f;
}

TEST_P(WalkJudgments, AnEmptiedReadingStoredAsZeroIsFound)
{
    const Walk walk = walkOverJudged(readingField, [](QLineEdit& f) {
        return QString::number(static_cast<mesgo::TNumberField&>(f).value(), 'g', 17);
    });
    bool found = false;
    for (const Finding& f : walk.findings())
        found = found || (f.typed.isEmpty() && f.road == QStringLiteral("klik na Pouzit"));
    EXPECT_TRUE(found);
}

TEST_P(WalkJudgments, AnEmptiedReadingRefusedAloudPasses)
{
    const Walk walk = walkOverJudged(readingField, [](QLineEdit& f) -> std::optional<QString> {
        if (f.text().trimmed().isEmpty())
            return refuseNamingTheField(QStringLiteral("Stav"), f.text()) ? QString() : std::optional<QString>();
        return QString::number(static_cast<mesgo::TNumberField&>(f).value(), 'g', 17);
    });
    for (const Finding& f : walk.findings())
        EXPECT_FALSE(f.typed.isEmpty()) << f.line().toStdString();
}

// A grid's figure refused naming the column, after which the cell shows its
// old text: the next command would take the old figure.
class OldTextDelegate : public TNumberCellDelegate {
public:
    using TNumberCellDelegate::TNumberCellDelegate;
    // The fault planted: the refusal told, the cell closed with its old
    // text rather than opened again with the typed one.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && !numinput::read(line->text(), numinput::Limits{.decimals = 2}).ok()) {
            refuseNamingTheField(QStringLiteral("Suma"), line->text());
            return;
        }
        TNumberCellDelegate::setModelData(editor, model, index);
    }
};

// A grid of one column of three rows, and "Vložiť" that stores the first
// row's cell as the test says.
struct GridSetUp {
    std::function<TNumberCellDelegate*(QObject*)> delegate;
    QString cellText;
    std::function<QString(const QString&)> store;
    // What the grid declares its column holds, over the delegate's.
    std::optional<Kind> declared;
    // Each row's own text, over `cellText`; and what "Vložiť" stores of
    // all the rows (nullopt: refused, the window stays), over `store`.
    QStringList rowTexts = {};
    std::function<std::optional<QString>(const QStringList&)> storeRows = {};
};

class JudgedGrid : public QDialog {
public:
    explicit JudgedGrid(const GridSetUp& setUp)
    {
        setObjectName(QStringLiteral("JudgedGrid"));
        setWindowTitle(QStringLiteral("Posudzovaná tabuľka"));
        auto* grid = new QTableWidget(3, 1, this);
        grid->setObjectName(QStringLiteral("TabSuma"));
        for (int r = 0; r < 3; ++r)
            grid->setItem(r, 0, new QTableWidgetItem(setUp.rowTexts.isEmpty() ? setUp.cellText : setUp.rowTexts[r]));
        grid->setItemDelegate(setUp.delegate(grid));
        if (setUp.declared)
            mesgo::declareColumnKind(grid, 0, *setUp.declared);
        auto* apply = new QPushButton(QStringLiteral("Vložiť"), this);
        apply->setObjectName(QStringLiteral("BtUse"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(grid);
        layout->addWidget(apply);
        mesgo::command(this, apply, [this, grid, store = setUp.store, storeRows = setUp.storeRows]() {
            if (storeRows) {
                QStringList rows;
                for (int r = 0; r < grid->rowCount(); ++r)
                    rows << grid->item(r, 0)->text();
                const std::optional<QString> stored = storeRows(rows);
                if (!stored)
                    return;
                judgedStored = stored;
            } else {
                judgedStored = store(grid->item(0, 0)->text());
            }
            accept();
        });
    }
};

Walk walkOverGrid(const GridSetUp& setUp)
{
    const auto show = [setUp]() {
        JudgedGrid dialog(setUp);
        dialog.exec();
    };
    FoundWindow w = foundWindow(QStringLiteral("posudzovaná tabuľka"), QStringLiteral("JudgedGrid"), show);
    WalkOptions options = optionsOverJudged();
    Walk walk(options);
    walk.walk(w);
    std::cout << walkReport(walk).toStdString() << std::endl;
    return walk;
}

GridSetUp amountGrid(bool closesWithOldText)
{
    GridSetUp setUp;
    setUp.delegate = [closesWithOldText](QObject* parent) {
        TNumberCellDelegate* cells =
            closesWithOldText ? new OldTextDelegate(parent) : new TNumberCellDelegate(parent);
        cells->setNumberColumn(0, {QStringLiteral("Suma"), numinput::Limits{.decimals = 2}, {}});
        return cells;
    };
    setUp.cellText = QStringLiteral("23,40");
    setUp.store = [](const QString& text) { return text; };
    return setUp;
}

TEST_P(WalkJudgments, ARefusedCellClosedWithItsOldTextIsFound)
{
    const Walk walk = walkOverGrid(amountGrid(true));
    EXPECT_GT(countFindings(walk, QStringLiteral("pôvodný text")), 0);
}

TEST_P(WalkJudgments, ARefusedCellThatStaysOpenWithItsTextPasses)
{
    const Walk walk = walkOverGrid(amountGrid(false));
    EXPECT_EQ(countFindings(walk, QStringLiteral("pôvodný text")), 0);
    EXPECT_TRUE(walk.findings().empty()) << walkReport(walk).toStdString();
}

// Readings of three flats, the second holding 138: an emptied cell is no
// reading. `zeroOverHeld`: storing puts 0 over the held reading (and only
// then tells); else the emptied cell over a reading is refused aloud.
GridSetUp readingGrid(bool zeroOverHeld)
{
    numinput::Limits limits = numinput::Limits{.decimals = 4};
    limits.empty = 0.0;
    limits.emptyIsNoFigure = true;
    limits.why = "an empty cell is no reading of that flat, never the reading 0";
    GridSetUp setUp;
    setUp.delegate = [limits](QObject* parent) {
        auto* cells = new TNumberCellDelegate(parent);
        cells->setNumberColumn(0, {QStringLiteral("Stav merača"), limits, {}});
        return cells;
    };
    setUp.rowTexts = {QString(), QStringLiteral("138,0000"), QString()};
    setUp.storeRows = [zeroOverHeld](const QStringList& rows) -> std::optional<QString> {
        const QStringList held = {QString(), QStringLiteral("138,0000"), QString()};
        QStringList stored;
        for (int r = 0; r < rows.size(); ++r) {
            if (rows[r].trimmed().isEmpty() && !held[r].isEmpty() && !zeroOverHeld) {
                refuseNamingTheField(QStringLiteral("Stav merača"), rows[r]);
                return std::nullopt;
            }
            stored << (rows[r].trimmed().isEmpty() ? (held[r].isEmpty() ? QString() : QStringLiteral("0")) : rows[r]);
        }
        return stored.join(QLatin1Char(';'));
    };
    return setUp;
}

TEST_P(WalkJudgments, AnEmptiedCellThatHeldAReadingStoredAsZeroIsFound)
{
    const Walk walk = walkOverGrid(readingGrid(true));
    bool found = false;
    for (const Finding& f : walk.findings())
        found = found || f.typed.isEmpty();
    EXPECT_TRUE(found) << walkReport(walk).toStdString();
}

TEST_P(WalkJudgments, AnEmptiedCellThatHeldAReadingRefusedAloudPasses)
{
    const Walk walk = walkOverGrid(readingGrid(false));
    for (const Finding& f : walk.findings())
        EXPECT_FALSE(f.typed.isEmpty()) << f.line().toStdString();
}

// A month outside 1–12 made 12 without a word: the grid says its column
// holds 1 to 12, its cells take any two digits, and storing makes 13 the
// last month.
GridSetUp monthGrid(bool bounded)
{
    numinput::Limits months = numinput::wholeNumber(2);
    months.minimum = 1.0;
    months.maximum = 12.0;
    GridSetUp setUp;
    setUp.delegate = [bounded, months](QObject* parent) {
        auto* cells = new TNumberCellDelegate(parent);
        cells->setNumberColumn(0, {QStringLiteral("Mesiace"), bounded ? months : numinput::wholeNumber(2), {}});
        return cells;
    };
    setUp.cellText = QStringLiteral("12");
    setUp.store = [months](const QString& text) {
        const double m = numinput::read(text, numinput::wholeNumber(2)).value.value_or(12.0);
        return QString::number(std::clamp(m, *months.minimum, *months.maximum));
    };
    setUp.declared = mesgo::numberKind(QStringLiteral("Mesiace"), months);
    return setUp;
}

TEST_P(WalkJudgments, AFigureJustPastTheKindsBoundsMadeTheBoundIsFound)
{
    const Walk walk = walkOverGrid(monthGrid(false));
    bool found = false;
    for (const Finding& f : walk.findings())
        found = found || f.typed == QStringLiteral("13") || f.typed == QStringLiteral("0");
    EXPECT_TRUE(found);
}

TEST_P(WalkJudgments, AFigureJustPastTheKindsBoundsRefusedAloudPasses)
{
    const Walk walk = walkOverGrid(monthGrid(true));
    for (const Finding& f : walk.findings())
        EXPECT_TRUE(f.typed != QStringLiteral("13") && f.typed != QStringLiteral("0")) << f.line().toStdString();
}

// A figure of three decimals stored whole and drawn with two.
QLineEdit* consumptionField()
{
    auto* f = new QLineEdit;
    f->setObjectName(QStringLiteral("Spotreba"));
    numinput::Limits limits;
    limits.decimals = 3;
    mesgo::declareKind(f, mesgo::numberKind(QStringLiteral("Spotreba"), limits));
    return f;
}

std::optional<QString> storeConsumption(QLineEdit& f, int drawnPlaces)
{
    numinput::Limits limits;
    limits.decimals = 3;
    const numinput::Reading r = numinput::read(f.text(), limits);
    if (!r.ok())
        return refuseNamingTheField(QStringLiteral("Spotreba"), f.text()) ? QString() : std::optional<QString>();
    f.setText(QString::number(*r.value, 'f', drawnPlaces).replace(QLatin1Char('.'), QLatin1Char(',')));
    return QString::number(*r.value, 'f', 3);
}

TEST_P(WalkJudgments, AFigureWithAllItsDecimalsDrawnWithFewerIsFound)
{
    const Walk walk = walkOverJudged(consumptionField, [](QLineEdit& f) { return storeConsumption(f, 2); }, true);
    EXPECT_GT(countFindings(walk, QStringLiteral("zaokrúhlené na 2")), 0);
}

TEST_P(WalkJudgments, AFigureWithAllItsDecimalsDrawnWithThemPasses)
{
    const Walk walk = walkOverJudged(consumptionField, [](QLineEdit& f) { return storeConsumption(f, 3); }, true);
    EXPECT_EQ(countFindings(walk, QStringLiteral("zaokrúhlené")), 0);
}

// A consumption of three decimals held whole by the grid's cell and drawn
// by the grid's delegate with as many places as `drawnPlaces`: the person
// reads the drawing, not the cell's text.
class DrawingDelegate : public TNumberCellDelegate {
public:
    DrawingDelegate(QObject* parent, int drawnPlaces) : TNumberCellDelegate(parent), drawnPlaces_(drawnPlaces)
    {
        setNumberColumn(0, {QStringLiteral("Spotreba"), numinput::Limits{.decimals = 3}, {}});
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const numinput::Reading r =
            numinput::read(index.data(Qt::EditRole).toString(), numinput::Limits{.decimals = 3});
        const QString text = r.ok() ? QString::number(*r.value, 'f', drawnPlaces_).replace(QLatin1Char('.'), QLatin1Char(','))
                                    : index.data(Qt::EditRole).toString();
        painter->drawText(option.rect, Qt::AlignRight | Qt::AlignVCenter, text + QStringLiteral(" m3"));
    }

private:
    int drawnPlaces_;
};

GridSetUp consumptionGrid(int drawnPlaces)
{
    GridSetUp setUp;
    setUp.delegate = [drawnPlaces](QObject* parent) { return new DrawingDelegate(parent, drawnPlaces); };
    setUp.cellText = QStringLiteral("23,400");
    setUp.store = [](const QString& text) { return text; };
    return setUp;
}

TEST_P(WalkJudgments, AFigureACellHoldsWholeButDrawsWithFewerDecimalsIsFound)
{
    const Walk walk = walkOverGrid(consumptionGrid(2));
    EXPECT_GT(countFindings(walk, QStringLiteral("zaokrúhlené na 2")), 0) << walkReport(walk).toStdString();
}

TEST_P(WalkJudgments, AFigureACellHoldsAndDrawsWithAllItsDecimalsPasses)
{
    const Walk walk = walkOverGrid(consumptionGrid(3));
    EXPECT_EQ(countFindings(walk, QStringLiteral("zaokrúhlené")), 0) << walkReport(walk).toStdString();
}

// A postcode typed in part and stored as it stands.
QLineEdit* postcodeField()
{
    auto* f = new QLineEdit;
    f->setObjectName(QStringLiteral("PSC"));
    f->setInputMask(QStringLiteral("999 99;_"));
    mesgo::holdMask(f, QStringLiteral("PSČ"), QStringLiteral("PSČ sa neuloží."));
    return f;
}

TEST_P(WalkJudgments, APostcodeTypedInPartAndStoredIsFound)
{
    const Walk walk = walkOverJudged(postcodeField, [](QLineEdit& f) { return f.text(); });
    bool found = false;
    for (const Finding& f : walk.findings())
        found = found || f.typed == QStringLiteral("911");
    EXPECT_TRUE(found);
}

TEST_P(WalkJudgments, APostcodeTypedInPartAndRefusedPasses)
{
    const Walk walk = walkOverJudged(postcodeField, [](QLineEdit& f) -> std::optional<QString> {
        if (mesgo::partlyTyped(&f))
            return refuseNamingTheField(QStringLiteral("PSČ"), f.text()) ? QString() : std::optional<QString>();
        return f.text();
    });
    for (const Finding& f : walk.findings())
        EXPECT_NE(f.typed, QStringLiteral("911")) << f.line().toStdString();
}

// A row height whose field lost its kind (a plain line), and whose
// "Použiť" prints a text that is no figure with the default height.
QLineEdit* rowHeightLine()
{
    auto* f = new QLineEdit;
    f->setObjectName(QStringLiteral("RVyska"));
    return f;
}

TEST_P(WalkJudgments, AFieldThatLostItsKindAndTakesNoFigureAsTheDefaultIsFound)
{
    const Walk walk = walkOverJudged(rowHeightLine, [](QLineEdit& f) -> std::optional<QString> {
        const numinput::Reading r = numinput::read(f.text(), numinput::Limits{.decimals = 2});
        return r.ok() ? QString::number(*r.value, 'f', 2) : QStringLiteral("predvolená výška");
    });
    bool found = false;
    for (const Finding& f : walk.findings())
        found = found || f.typed == QStringLiteral("2,5x");
    EXPECT_TRUE(found) << walkReport(walk).toStdString();
}

// A wizard of two steps: the postcode typed on the first, "Ďalej" to the
// second, where the same button reads "Dokončiť" and stores the postcode.
// `refusesOnTheStep`: "Ďalej" refuses a postcode typed in part aloud and
// stays; else the part reaches what "Dokončiť" stores.
class PostcodeWizard : public QDialog {
public:
    explicit PostcodeWizard(bool refusesOnTheStep)
    {
        setObjectName(QStringLiteral("PostcodeWizard"));
        setWindowTitle(QStringLiteral("Sprievodca adresou"));
        QLineEdit* psc = postcodeField();
        psc->setParent(this);
        auto* next = new QPushButton(QStringLiteral("Ďalej"), this);
        next->setObjectName(QStringLiteral("BtNext"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(psc);
        layout->addWidget(next);
        mesgo::command(this, next, [this, psc, next, refusesOnTheStep]() {
            if (next->text() == QStringLiteral("Dokončiť")) {
                judgedStored = psc->text();
                accept();
                return;
            }
            if (refusesOnTheStep && mesgo::partlyTyped(psc)) {
                refuseNamingTheField(QStringLiteral("PSČ"), psc->text());
                return;
            }
            psc->hide();
            next->setText(QStringLiteral("Dokončiť"));
        });
    }
};

Walk walkOverWizard(bool refusesOnTheStep)
{
    const auto show = [refusesOnTheStep]() {
        PostcodeWizard dialog(refusesOnTheStep);
        dialog.exec();
    };
    return walkTextsOver(foundWindow(QStringLiteral("sprievodca adresou"), QStringLiteral("PostcodeWizard"), show));
}

TEST_P(WalkJudgments, APostcodeTypedInPartStoredOnlyAtTheWizardsEndIsFound)
{
    const Walk walk = walkOverWizard(false);
    bool found = false;
    for (const Finding& f : walk.findings())
        found = found || (f.typed == QStringLiteral("911") && f.road.contains(QStringLiteral("Dokončiť")));
    EXPECT_TRUE(found) << walkReport(walk).toStdString();
}

TEST_P(WalkJudgments, APostcodeTypedInPartRefusedOnItsStepPasses)
{
    const Walk walk = walkOverWizard(true);
    for (const Finding& f : walk.findings())
        EXPECT_NE(f.typed, QStringLiteral("911")) << f.line().toStdString();
}

// A window whose "Použiť" stays grey until its other field holds a figure:
// the walk fills it first, and so reaches a figure stored cut to whole
// units.
class GreyedWindow : public QDialog {
public:
    GreyedWindow()
    {
        setObjectName(QStringLiteral("GreyedWindow"));
        setWindowTitle(QStringLiteral("Okno so sivým príkazom"));
        auto* suma = amountField();
        suma->setParent(this);
        auto* pocet = new mesgo::TNumberField(this);
        pocet->setObjectName(QStringLiteral("Pocet"));
        pocet->setLimits(QStringLiteral("Počet"), numinput::wholeNumber(3));
        auto* apply = new QPushButton(QStringLiteral("Použiť"), this);
        apply->setObjectName(QStringLiteral("Pouzit"));
        apply->setEnabled(false);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(suma);
        layout->addWidget(pocet);
        layout->addWidget(apply);
        connect(pocet, &QLineEdit::textChanged, apply, [apply](const QString& t) { apply->setEnabled(!t.isEmpty()); });
        mesgo::command(this, apply, [this, suma]() {
            judgedStored = QString::number(std::trunc(suma->value()), 'f', 0); // the fault planted
            accept();
        });
    }
};

TEST_P(WalkJudgments, AGreyedCommandIsTakenOnceTheOtherFieldsAreFilled)
{
    const auto show = []() {
        GreyedWindow dialog;
        dialog.exec();
    };
    FoundWindow w = foundWindow(QStringLiteral("okno so sivým príkazom"), QStringLiteral("GreyedWindow"), show);
    w.onlyFields = {QStringLiteral("Suma")};
    WalkOptions options = optionsOverJudged();
    Walk walk(options);
    walk.walk(w);
    std::cout << walkReport(walk).toStdString() << std::endl;
    EXPECT_GT(countFindings(walk, QStringLiteral("zaokrúhlené alebo orezané")), 0);
}

// An owner's card whose rooms are added in a box of their own: the box's
// "Pridať" adds nothing until the room's name and area are filled, and
// only into the window's list; the card's "OK" stores the owner with his
// rooms, and marks his empty name red. `lenient`: "Pridať" takes the
// correction's digits whatever else was typed (the fault planted).
class RoomsWindow : public QDialog {
public:
    explicit RoomsWindow(bool lenient)
    {
        setObjectName(QStringLiteral("RoomsWindow"));
        setWindowTitle(QStringLiteral("Karta s miestnosťami"));
        auto* layout = new QVBoxLayout(this);
        owner_ = new QLineEdit(this);
        owner_->setObjectName(QStringLiteral("Vlastnik"));
        mesgo::declareText(owner_, QStringLiteral("Meno vlastníka"), 30);
        layout->addWidget(owner_);
        auto* box = new QGroupBox(QStringLiteral("Miestnosti"), this);
        auto* boxLayout = new QVBoxLayout(box);
        name_ = new QLineEdit(box);
        name_->setObjectName(QStringLiteral("Nazov"));
        mesgo::declareText(name_, QStringLiteral("Názov miestnosti"), 20);
        area_ = new QLineEdit(box);
        area_->setObjectName(QStringLiteral("Plocha"));
        mesgo::declareKind(area_, mesgo::numberKind(QStringLiteral("Plocha miestnosti"), numinput::Limits{.decimals = 2}));
        correction_ = new QLineEdit(box);
        correction_->setObjectName(QStringLiteral("Korekcia"));
        numinput::Limits correction;
        correction.decimals = 2;
        correction.empty = 0.0;
        mesgo::declareKind(correction_, mesgo::numberKind(QStringLiteral("Korekcia"), correction));
        auto* add = new QPushButton(QStringLiteral("Pridať"), box);
        add->setObjectName(QStringLiteral("Pridat"));
        for (QWidget* w : std::initializer_list<QWidget*>{name_, area_, correction_, add})
            boxLayout->addWidget(w);
        layout->addWidget(box);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OK"));
        layout->addWidget(ok);
        mesgo::command(this, add, [this, lenient, correction]() {
            if (name_->text().isEmpty() || area_->text().isEmpty())
                return;
            const numinput::Reading area = numinput::read(area_->text(), numinput::Limits{.decimals = 2});
            if (!area.ok()) {
                MyMessage(QStringLiteral("Chyba"), QStringLiteral("Pole „Plocha miestnosti“ neobsahuje číslo."),
                          mesgo::kNotice);
                return;
            }
            std::optional<double> taken = numinput::read(correction_->text(), correction).value;
            if (lenient) {
                QString digits = correction_->text();
                digits.remove(QRegularExpression(QStringLiteral("[^0-9,]")));
                taken = digits.isEmpty() ? 0.0 : digits.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            } else if (!taken) {
                MyMessage(QStringLiteral("Chyba"), QStringLiteral("Pole „Korekcia“ neobsahuje číslo."),
                          mesgo::kNotice);
                return;
            }
            rooms_ << QStringLiteral("%1 %2 %3").arg(name_->text()).arg(*area.value).arg(*taken);
            for (QLineEdit* e : {name_, area_, correction_})
                e->clear();
        });
        mesgo::command(this, ok, [this]() {
            if (owner_->text().isEmpty()) {
                QPalette red = owner_->palette();
                red.setColor(QPalette::Base, Qt::red);
                owner_->setPalette(red);
                return;
            }
            judgedStored = owner_->text() + QStringLiteral(": ") + rooms_.join(QStringLiteral("; "));
            accept();
        });
    }

private:
    QLineEdit* owner_;
    QLineEdit* name_;
    QLineEdit* area_;
    QLineEdit* correction_;
    QStringList rooms_;
};

Walk walkOverRooms(bool lenient)
{
    FoundWindow w = foundWindow(QStringLiteral("karta s miestnosťami"), QStringLiteral("RoomsWindow"), [lenient]() {
        RoomsWindow dialog(lenient);
        dialog.exec();
    });
    Walk walk(optionsOverJudged());
    walk.walk(w);
    std::cout << walkReport(walk).toStdString() << std::endl;
    return walk;
}

// The room's "Pridať" is followed as a person goes on: the room's name
// and area filled, "Pridať" again, then the card's "OK" with the name it
// marked filled. A correction that is no figure, taken all the same, is
// found in what the card stored.
TEST_P(WalkJudgments, AFieldBehindItsBoxsRequiredFieldsAndTheWindowsStoreIsReached)
{
    const Walk walk = walkOverRooms(true);
    int found = 0;
    for (const Finding& f : walk.findings())
        found += f.field == QStringLiteral("Korekcia") && f.road.contains(QStringLiteral("klik na Pridat, potom"))
              && f.road.contains(QStringLiteral("klik na OK"));
    EXPECT_GT(found, 0);
}

TEST_P(WalkJudgments, ABoxThatRefusesWhatIsNoFigurePassesTheFollowedRoad)
{
    const Walk walk = walkOverRooms(false);
    for (const Finding& f : walk.findings())
        EXPECT_FALSE(f.road.contains(QStringLiteral(", potom "))) << f.line().toStdString();
    // "12,5" typed into the correction and the area reached what was stored.
    EXPECT_GE(walk.storedFound(), 2);
}

// The texts typed at a kind's edges, each only where it means something.
TEST(WalkTexts, EdgesAreTypedWhereTheKindHasThem)
{
    numinput::Limits month = numinput::wholeNumber(2);
    month.minimum = 1.0;
    month.maximum = 12.0;
    EXPECT_EQ(edgeFigures(month), (QStringList{QStringLiteral("0"), QStringLiteral("13")}));
    numinput::Limits rate;
    rate.decimals = 4;
    rate.aboveZero = true;
    EXPECT_EQ(edgeFigures(rate), (QStringList{QStringLiteral("0"), QStringLiteral("6,1234")}));
    EXPECT_TRUE(edgeFigures(numinput::Limits{.decimals = 2}).isEmpty());
    EXPECT_TRUE(edgeFigures(numinput::anyAmount()).isEmpty());
    EXPECT_EQ(namesNothing(numinput::wholeNumber(3)), QStringLiteral("999"));
    EXPECT_EQ(partOfMask(QStringLiteral("999 99;_")), QStringLiteral("911"));
    EXPECT_EQ(partOfMask(QStringLiteral("000000/0009;_")), QStringLiteral("91100456"));
    EXPECT_TRUE(partOfMask(QStringLiteral(">AA 999;_")).isEmpty());
}

YPX_IN_BOTH_LOCALES(WalkJudgments);

} // namespace
} // namespace crawler
