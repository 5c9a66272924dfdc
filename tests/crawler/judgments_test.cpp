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
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <optional>

namespace crawler {
namespace {

// What the judged window stored last, as text.
std::optional<QString> judgedStored;

// A window with one field and "Použiť", wired through the settling; what
// "Použiť" stores is the test's.
class JudgedWindow : public QDialog {
public:
    JudgedWindow(QLineEdit* field, std::function<QString()> stored)
    {
        setObjectName(QStringLiteral("JudgedWindow"));
        setWindowTitle(QStringLiteral("Posudzované okno"));
        field->setParent(this);
        auto* apply = new QPushButton(QStringLiteral("Použiť"), this);
        apply->setObjectName(QStringLiteral("Pouzit"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(apply);
        mesgo::command(this, apply, [this, stored]() {
            judgedStored = stored();
            accept();
        });
    }
};

using MakeField = std::function<QLineEdit*()>;
using Store = std::function<QString(QLineEdit&)>;

Walk walkOverJudged(const MakeField& makeField, const Store& store)
{
    FoundWindow w;
    w.road = {QStringLiteral("posudzované okno")};
    w.objectName = QStringLiteral("JudgedWindow");
    w.className = QStringLiteral("JudgedWindow");
    w.open = [makeField, store](const Work& work) {
        return runOpening(
            [&]() {
                QLineEdit* field = makeField();
                JudgedWindow dialog(field, [field, store]() { return store(*field); });
                dialog.exec();
            },
            work);
    };
    w.open([&](QWidget& window) { w.fields = fieldsOf(window); });
    WalkOptions options;
    options.state = []() {
        HeldState s;
        s.model = judgedStored ? cp1250::fromUnicode(*judgedStored) : QByteArray("nič");
        return s;
    };
    options.backToExample = []() { judgedStored.reset(); };
    options.texts = true;
    Walk walk(options);
    walk.walk(w);
    std::cout << walkReport(walk).toStdString() << std::endl;
    return walk;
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
    FoundWindow w;
    w.road = {QStringLiteral("okno, ktoré berie napísané")};
    w.objectName = QStringLiteral("TakingWindow");
    w.className = QStringLiteral("TakingWindow");
    w.open = [](const Work& work) {
        return runOpening(
            []() {
                TakingWindow dialog;
                dialog.exec();
            },
            work);
    };
    w.open([&](QWidget& window) { w.fields = fieldsOf(window); });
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
    FoundWindow w;
    w.road = {QStringLiteral("okno, ktoré si pamätá")};
    w.objectName = QStringLiteral("ClosingWindow");
    w.className = QStringLiteral("ClosingWindow");
    w.open = [keeps](const Work& work) {
        return runOpening(
            [keeps]() {
                ClosingWindow dialog(keeps);
                dialog.exec();
            },
            work);
    };
    w.open([&](QWidget& window) { w.fields = fieldsOf(window); });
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

YPX_IN_BOTH_LOCALES(WalkJudgments);

} // namespace
} // namespace crawler
