// The crawl's reach, each case on a small window planted for it: a field
// greyed until a box of its page is ticked, one turned on by a box of
// another page, one on a panel a command of its page shows, one that
// nothing turns on (told why). The window's pages are a button group over a
// stack, as the program's settings are.
#include "crawl.h"
#include "opening.h"
#include "reachfurther.h"

#include "common/ui/buttongroup.h"
#include "testsupport/widgets/desktoplocale.h"

#include "mesgo/fieldkind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace crawler {
namespace {

// Three pages: "Základné" with the switch "Zapnúť pravidlá"; "Pravidlá",
// whose rule's day is greyed until both the switch and its own box are
// ticked; "Adresár", whose address field shows after "Nová adresa".
class PagedWindow : public QDialog {
public:
    PagedWindow()
    {
        setObjectName(QStringLiteral("PagedWindow"));
        auto* layout = new QHBoxLayout(this);
        auto* group = new TButtonGroup(this);
        group->setObjectName(QStringLiteral("Pages"));
        group->setItems({QStringLiteral("Základné"), QStringLiteral("Pravidlá"), QStringLiteral("Adresár"),
                         QStringLiteral("Iné")});
        group->setMinimumSize(140, 4 * 26);
        auto* stack = new QStackedWidget(this);
        layout->addWidget(group, 0, Qt::AlignTop);
        layout->addWidget(stack, 1);

        auto* basic = new QWidget(stack);
        auto* basicLayout = new QVBoxLayout(basic);
        rulesOn = new QCheckBox(QStringLiteral("Zapnúť pravidlá"), basic);
        rulesOn->setObjectName(QStringLiteral("RulesOn"));
        basicLayout->addWidget(rulesOn);
        auto* unrelated = new QCheckBox(QStringLiteral("Tlačiť hlavičku"), basic);
        unrelated->setObjectName(QStringLiteral("Header"));
        basicLayout->addWidget(unrelated);

        auto* rules = new QWidget(stack);
        auto* rulesLayout = new QVBoxLayout(rules);
        body = new QWidget(rules);
        auto* bodyLayout = new QVBoxLayout(body);
        ruleOn = new QCheckBox(QStringLiteral("Pravidlo 2"), body);
        ruleOn->setObjectName(QStringLiteral("CB2"));
        day = new QLineEdit(body);
        day->setObjectName(QStringLiteral("Day2"));
        day->setEnabled(false);
        shownOnly = new QLineEdit(body);
        shownOnly->setObjectName(QStringLiteral("Shown"));
        shownOnly->setEnabled(false);
        bodyLayout->addWidget(ruleOn);
        bodyLayout->addWidget(day);
        bodyLayout->addWidget(shownOnly);
        body->setEnabled(false);
        rulesLayout->addWidget(body);

        auto* book = new QWidget(stack);
        auto* bookLayout = new QVBoxLayout(book);
        street = new QLineEdit(book);
        street->setObjectName(QStringLiteral("Street"));
        street->hide();
        // The command that takes away stands first: it is passed over.
        auto* remove = new QPushButton(QStringLiteral("Vymazať"), book);
        remove->setObjectName(QStringLiteral("BtDel"));
        auto* add = new QPushButton(QStringLiteral("Nová adresa"), book);
        add->setObjectName(QStringLiteral("BtAdd"));
        bookLayout->addWidget(street);
        bookLayout->addWidget(remove);
        bookLayout->addWidget(add);

        auto* other = new QWidget(stack);
        new QVBoxLayout(other);

        for (QWidget* page : {basic, rules, book, other})
            stack->addWidget(page);
        connect(group, &TButtonGroup::buttonClicked, stack, [group, stack](int i) {
            group->setItemIndex(i);
            stack->setCurrentIndex(i);
        });
        group->setItemIndex(0);
        connect(rulesOn, &QCheckBox::toggled, body, &QWidget::setEnabled);
        connect(ruleOn, &QCheckBox::toggled, day, &QWidget::setEnabled);
        connect(add, &QPushButton::clicked, street, &QWidget::show);
        connect(remove, &QPushButton::clicked, this, [this] { removed = true; });
        resize(520, 320);
    }

    QCheckBox* rulesOn;
    QCheckBox* ruleOn;
    QWidget* body;
    QLineEdit* day;
    QLineEdit* shownOnly;
    QLineEdit* street;
    bool removed = false;
};

class CrawlReach : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        window = std::make_unique<PagedWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        fixtures::setDesktopLocale("sk");
    }
    std::unique_ptr<PagedWindow> window;
};

bool shownAndOn(const QWidget* field)
{
    return field->isVisible() && field->isEnabled();
}

// Two switches, one on another page: both left ticked, the field's page
// shown again.
TEST_P(CrawlReach, AFieldTurnedOnByBoxesOfTwoPagesIsReached)
{
    runClosingWhatOpens([&] { reach(*window, window->day); });
    EXPECT_TRUE(shownAndOn(window->day));
    EXPECT_TRUE(window->rulesOn->isChecked());
    EXPECT_TRUE(window->ruleOn->isChecked());
}

// A panel of the page shown by the page's own command; a command that
// takes something away is not given for it.
TEST_P(CrawlReach, AFieldOnAPanelItsPagesCommandShowsIsReached)
{
    runClosingWhatOpens([&] { reach(*window, window->street); });
    EXPECT_TRUE(shownAndOn(window->street));
    EXPECT_FALSE(window->removed);
}

// A field nothing in the window turns on stays out of reach, told so.
TEST_P(CrawlReach, AFieldNothingTurnsOnIsToldAsShownOnly)
{
    runClosingWhatOpens([&] { reach(*window, window->shownOnly); });
    EXPECT_FALSE(shownAndOn(window->shownOnly));
    EXPECT_TRUE(whyOutOfReach(*window, window->shownOnly).contains(QStringLiteral("sivé")))
        << whyOutOfReach(*window, window->shownOnly).toStdString();
}

// Two steps: the second shows after "Krok 2", which refuses (a message,
// the focus left in what is lacking) until the first step's name, choice
// and amount are filled.
class SteppedWindow : public QDialog {
public:
    SteppedWindow()
    {
        setObjectName(QStringLiteral("SteppedWindow"));
        // The steps and their command are a page of the window, as the
        // bank's order pages are; the window's own buttons close it.
        auto* page = new QWidget(this);
        (new QVBoxLayout(this))->addWidget(page);
        auto* layout = new QVBoxLayout(page);
        first = new QWidget(page);
        auto* firstLayout = new QVBoxLayout(first);
        name = new QLineEdit(first);
        name->setObjectName(QStringLiteral("Name"));
        mesgo::declareText(name, QStringLiteral("Meno príjemcu"), 35);
        country = new QComboBox(first);
        country->setObjectName(QStringLiteral("Country"));
        country->addItems({QStringLiteral("Rakúsko"), QStringLiteral("Česko")});
        country->setCurrentIndex(-1);
        amount = new QLineEdit(first);
        amount->setObjectName(QStringLiteral("Amount"));
        numinput::Limits money;
        money.decimals = 2;
        mesgo::declareKind(amount, mesgo::numberKind(QStringLiteral("Suma"), money));
        for (QWidget* w : std::initializer_list<QWidget*>{name, country, amount})
            firstLayout->addWidget(w);
        second = new QWidget(page);
        auto* secondLayout = new QVBoxLayout(second);
        phone = new QLineEdit(second);
        phone->setObjectName(QStringLiteral("Phone"));
        mesgo::declareText(phone, QStringLiteral("Telefón"), 20);
        secondLayout->addWidget(phone);
        second->hide();
        auto* next = new QPushButton(QStringLiteral("Krok 2"), page);
        next->setObjectName(QStringLiteral("BtNext"));
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(next);
        connect(next, &QPushButton::clicked, this, [this] {
            for (QWidget* lacking : std::initializer_list<QWidget*>{name, country, amount}) {
                auto* line = qobject_cast<QLineEdit*>(lacking);
                if (line ? line->text().trimmed().isEmpty() : country->currentIndex() < 0) {
                    ++refusals;
                    lacking->setFocus();
                    return;
                }
            }
            first->hide();
            second->show();
        });
        resize(320, 240);
    }

    QWidget* first;
    QWidget* second;
    QLineEdit* name;
    QComboBox* country;
    QLineEdit* amount;
    QLineEdit* phone;
    int refusals = 0;
};

// Each field the refusal points at is filled with what its kind holds, and
// the step's command given again until the second step shows.
TEST_P(CrawlReach, AStepRefusedUntilItsRequiredFieldsAreFilledIsReached)
{
    auto stepped = std::make_unique<SteppedWindow>();
    stepped->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stepped.get()));
    runClosingWhatOpens([&] { reach(*stepped, stepped->phone); });
    EXPECT_TRUE(shownAndOn(stepped->phone));
    EXPECT_GE(stepped->refusals, 2);
    EXPECT_FALSE(stepped->name->text().isEmpty());
    EXPECT_GE(stepped->country->currentIndex(), 0);
    EXPECT_FALSE(stepped->amount->text().isEmpty());
}

// A window that starts work of its own as it opens, letting events run
// on the way (a test of the data with its progress bar) and taking no
// command until it is done, as the billing wizard does.
class WorkingAtOpening : public QDialog {
public:
    WorkingAtOpening()
    {
        setObjectName(QStringLiteral("WorkingAtOpening"));
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        auto* next = new QPushButton(QStringLiteral("Ďalej"), this);
        next->setObjectName(QStringLiteral("Next"));
        layout->addWidget(next);
    }
    bool working = false;
    bool done = false;

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        QTimer::singleShot(0, this, [this] {
            working = true;
            for (int step = 0; step < 50; ++step)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            working = false;
            done = true;
        });
    }
};

// The walk begins once the window waits for the person, not from inside
// the work it started as it opened.
TEST_P(CrawlReach, AWindowIsWorkedOnOnceTheWorkItStartedAsItOpenedIsDone)
{
    WorkingAtOpening working;
    bool worked = false;
    bool workingThen = true;
    bool doneThen = false;
    const bool found = runOpening([&] { working.exec(); },
                                  [&](QWidget& w) {
                                      worked = &w == &working;
                                      workingThen = working.working;
                                      doneThen = working.done;
                                  });
    EXPECT_TRUE(found);
    EXPECT_TRUE(worked);
    EXPECT_FALSE(workingThen);
    EXPECT_TRUE(doneThen);
}

// A wizard whose "Ďalej" stays greyed until its first step's name is
// typed (the new file's name): the name filled with a text of its kind,
// key by key, and the step that follows reached.
class GreyedWizard : public QDialog {
public:
    GreyedWizard()
    {
        setObjectName(QStringLiteral("GreyedWizard"));
        auto* layout = new QVBoxLayout(this);
        first = new QWidget(this);
        auto* firstLayout = new QVBoxLayout(first);
        name = new QLineEdit(first);
        name->setObjectName(QStringLiteral("WizName"));
        mesgo::declareText(name, QStringLiteral("Názov"), 40);
        firstLayout->addWidget(name);
        second = new QWidget(this);
        auto* secondLayout = new QVBoxLayout(second);
        year = new QLineEdit(second);
        year->setObjectName(QStringLiteral("WizYear"));
        mesgo::declareKind(year, mesgo::numberKind(QStringLiteral("Rok"), numinput::Limits{}));
        secondLayout->addWidget(year);
        // Shown on the second step only when the first step's "Rovnaké"
        // was unticked (the association's own address).
        other = new QLineEdit(second);
        other->setObjectName(QStringLiteral("WizOther"));
        mesgo::declareText(other, QStringLiteral("Iná adresa"), 40);
        secondLayout->addWidget(other);
        same = new QCheckBox(QStringLiteral("Rovnaké"), first);
        same->setObjectName(QStringLiteral("WizSame"));
        same->setChecked(true);
        firstLayout->addWidget(same);
        second->hide();
        back = new QPushButton(QStringLiteral("Späť"), this);
        back->setObjectName(QStringLiteral("WizBack"));
        back->setEnabled(false);
        next = new QPushButton(QStringLiteral("Ďalej"), this);
        next->setObjectName(QStringLiteral("WizNext"));
        next->setEnabled(false);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(back);
        layout->addWidget(next);
        connect(name, &QLineEdit::textChanged, next, [this](const QString& t) { next->setEnabled(!t.isEmpty()); });
        connect(next, &QPushButton::clicked, this, [this] {
            first->hide();
            other->setVisible(!same->isChecked());
            second->show();
            back->setEnabled(true);
            next->setEnabled(false);
        });
        connect(back, &QPushButton::clicked, this, [this] {
            second->hide();
            first->show();
            back->setEnabled(false);
            next->setEnabled(!name->text().isEmpty());
        });
        resize(320, 200);
    }

    QWidget* first;
    QWidget* second;
    QLineEdit* name;
    QLineEdit* year;
    QLineEdit* other;
    QCheckBox* same;
    QPushButton* back;
    QPushButton* next;
};

TEST_P(CrawlReach, AStepBehindAGreyedNextIsReachedOnceItsFieldsAreFilled)
{
    auto wizard = std::make_unique<GreyedWizard>();
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
    runClosingWhatOpens([&] { reach(*wizard, wizard->year); });
    EXPECT_TRUE(shownAndOn(wizard->year));
    EXPECT_FALSE(wizard->name->text().isEmpty());
    EXPECT_TRUE(wizard->year->text().isEmpty()) << "the field walked is not filled";
}

// A field of a later step that an earlier step's switch shows: the wizard
// taken back by its "Späť" and through its steps again with the switch
// clicked.
TEST_P(CrawlReach, AStepsFieldShownByAnEarlierStepsSwitchIsReached)
{
    auto wizard = std::make_unique<GreyedWizard>();
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
    runClosingWhatOpens([&] { reach(*wizard, wizard->other); });
    EXPECT_TRUE(shownAndOn(wizard->other));
    EXPECT_FALSE(wizard->same->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Locales, CrawlReach, ::testing::Values("sk", "C"));

} // namespace
} // namespace crawler
