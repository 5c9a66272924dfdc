#include "crawlfixture.h"

#include "heldstate.h"
#include "ownerless.h"
#include "printjobs.h"

#include "roadchecks.h"

#include "common/model/model.h"
#include "common/platform/apppaths.h"
#include "common/time/clock.h"
#include "testsupport/https/testcertificates.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"
#include "ypx/shell/mainform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QUrl>

namespace crawler {

int answerByEnter(const mesgo::ShownDialog& question)
{
    return question.enter && *question.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
}

std::vector<Skip> neverGiven()
{
    return {
        {QStringLiteral("Koniec1"), QStringLiteral("ukončí program")},
        {QStringLiteral("NpovedapreYpxMenvora1"),
         QStringLiteral("otvára nápovedu v prehliadači pracovnej plochy, mimo programu")},
        {QStringLiteral("SlspasONLINE1"), QStringLiteral("sťahuje výpis zo servera banky, mimo testu")},
        {QStringLiteral("MenuItem8"), QStringLiteral("sťahuje výpis zo servera banky, mimo testu")},
    };
}

namespace {

// The crawl looks at no picture: what the windows paint is thrown away
// unpainted, which spares most of the walk's time, and so is the request to
// bring a window's picture up to date (its ground filled anew at every
// change, before any widget would paint on it). Layouts, focus, input and
// what each widget holds are as they are on a screen.
class NoPainting : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) && watched->isWidgetType();
    }
};

} // namespace

// A grid opens a cell clicked while selected only once the desktop's time
// for a double-click has passed, and the walk waits for it at every cell it
// types into: the crawl runs on a desktop set to a quick double-click, as a
// person quick with the mouse sets his, so that each cell opens as it does
// on any desktop, a few milliseconds after the click. The clicks QTest
// sends lie far apart in time, and its double-clicks close together, on
// any setting.
constexpr int kQuickDoubleClickMs = 2;

void CrawlTest::SetUp()
{
    static NoPainting noPainting;
    qApp->installEventFilter(&noPainting);
    doubleClickMsBefore_ = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(kQuickDoubleClickMs);
    fixtures::setDesktopLocale(std::get<0>(GetParam()));
    recordPrintJobs(true);
    road::fixExampleDay();
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(road::act([this]() { program = road::openExample(folder.path()); }));
    if (shard().ownerless) {
        ASSERT_TRUE(road::act([this]() { openOwnerless(*program, folder.path()); }));
    }
    answers = std::make_unique<mesgo::ScriptedDialogs>();
    answers->answerBy(answerByEnter);
    files = std::make_unique<filedialogs::Scripted>();
    if (shard().bank) {
        startBank();
        if (HasFatalFailure())
            return;
        setOnEveryOpening(logInAtTheBank);
    }
    const QDir user(apppaths::userDataDir());
    QDirIterator it(user.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            userFolderAtStart[user.relativeFilePath(f.fileName())] = f.readAll();
    }
}

void CrawlTest::startBank()
{
    ASSERT_TRUE(TTestCertificates::shared().isValid()) << TTestCertificates::shared().error().toStdString();
    // A bank started anew keeps its address, so that the settings the
    // walk compares stay as they were.
    const quint16 port = bank ? quint16(QUrl(bank->address()).port()) : 0;
    bankSettings.reset();
    mass.reset();
    bank.reset();
    bank = std::make_unique<TBankStandIn>();
    mass = std::make_unique<TMassPaymentStandIn>();
    mass->attachTo(*bank);
    if (!bank->start(port)) {
        bank = std::make_unique<TBankStandIn>();
        mass = std::make_unique<TMassPaymentStandIn>();
        mass->attachTo(*bank);
        ASSERT_TRUE(bank->start()) << bank->server().error().toStdString();
    }
    bank->setAccounts(TBankStandIn::sampleAccounts());
    bankSettings = std::make_unique<fixtures::StandInBankSettings>(*bank);
    const QDir user(apppaths::userDataDir());
    QFile ini(apppaths::userFile(QStringLiteral("vortel.ini")));
    if (ini.open(QIODevice::ReadOnly))
        userFolderAtStart[user.relativeFilePath(ini.fileName())] = ini.readAll();
}

namespace {

void addOrders(QByteArray& log, const char* what, const QList<TStandInOrder>& orders)
{
    for (const TStandInOrder& o : orders)
        log += QStringLiteral("%1 %2-%3/%4 vs=%5 ks=%6 ss=%7 suma=%8 %9 \"%10\" dna=%11\n")
                   .arg(QLatin1String(what), o.prefix, o.account, o.bank, o.vs, o.ks, o.ss, o.amount, o.currency,
                        o.note, o.valueDate)
                   .toUtf8();
}

} // namespace

QByteArray CrawlTest::bankLog() const
{
    if (!bank)
        return {};
    QByteArray log;
    for (const TStandInPayment& p : bank->payments()) {
        log += p.kind.toUtf8() + (p.certified ? " certified" : "") + ':';
        for (const auto& [key, value] : p.query)
            log += ' ' + key.toUtf8() + '=' + value.toUtf8();
        log += '\n';
    }
    log += "signed: " + bank->signedOrders().join(QLatin1Char(',')).toUtf8() + '\n';
    log += "cancelled: " + bank->cancelledOrders().join(QLatin1Char(',')).toUtf8() + '\n';
    addOrders(log, "received", mass->received());
    for (const auto& batch : mass->confirmed())
        addOrders(log, "confirmed", batch);
    for (const auto& batch : mass->certifiedBatches())
        addOrders(log, "certified", batch);
    return log;
}

QStringList CrawlTest::heldFolders() const
{
    return {folder.path(), apppaths::userDataDir()};
}

HeldState CrawlTest::heldNow()
{
    return heldState(program->model(), heldFolders(), bankLog());
}

void logInAtTheBank(QWidget& window)
{
    if (!window.inherits("vortel::TFBanking"))
        return;
    QPointer<QWidget> pages = window.findChild<QWidget*>(QStringLiteral("menu"));
    if (!pages || pages->isVisible())
        return;
    auto* id = window.findChild<QLineEdit*>(QStringLiteral("Meno"));
    auto* password = window.findChild<QLineEdit*>(QStringLiteral("Heslo"));
    auto* choosePassword = window.findChild<QAbstractButton*>(QStringLiteral("CBHeslo"));
    auto* login = window.findChild<QWidget*>(QStringLiteral("BtLogin"));
    if (!id || !password || !choosePassword || !login)
        return;
    fixtures::clickAndTypeOver(id, QStringLiteral("12345678"));
    // The password, not the code calculator's code.
    if (!choosePassword->isChecked())
        QTest::mouseClick(choosePassword, Qt::LeftButton);
    fixtures::clickAndTypeOver(password, QStringLiteral("heslo"));
    QTest::mouseClick(login, Qt::LeftButton);
    (void)QTest::qWaitFor([&]() { return !pages || pages->isVisible(); }, 20000);
}

void CrawlTest::TearDown()
{
    QApplication::setDoubleClickInterval(doubleClickMsBefore_);
    setOnEveryOpening({});
    recordPrintJobs(false);
    files.reset();
    answers.reset();
    program.reset();
    bankSettings.reset();
    mass.reset();
    bank.reset();
    ypxclock::reset();
    fixtures::setDesktopLocale("sk");
}

const Shard& CrawlTest::shard() const
{
    return shards()[std::get<1>(GetParam())];
}

namespace {

// The main window's commands that are on: a road that leaves the program
// without its file (the start panel of "Nový") changes no data, but turns
// the data commands off for the roads after it.
QStringList commandsOn(QWidget& main)
{
    QStringList on;
    for (QAction* a : main.findChildren<QAction*>())
        if (!a->objectName().isEmpty() && a->isEnabled())
            on << a->objectName();
    on.sort();
    return on;
}

} // namespace

void CrawlTest::backToExample()
{
    HeldState now = heldNow();
    if (example_ && now == *example_ && commandsOn(program->main()) == exampleCommands_)
        return;
    if (example_) {
        // The offline list and the other files of the per-user folder as
        // they were, and the bank anew when it was sent anything: what a
        // road sent must not stand in the next road's way.
        const QDir user(apppaths::userDataDir());
        QDirIterator it(user.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            if (!userFolderAtStart.count(user.relativeFilePath(name)))
                QFile::remove(name);
        }
        for (const auto& [name, bytes] : userFolderAtStart) {
            QFile f(user.filePath(name));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(bytes);
        }
        if (bank && now.bank != example_->bank)
            startBank();
        forgetPrintJobs();
        EXPECT_TRUE(road::act([this]() {
            if (shard().ownerless)
                openOwnerless(*program, folder.path());
            else
                road::reopenExample(*program, folder.path());
        }));
    }
    example_ = heldNow();
    exampleCommands_ = commandsOn(program->main());
}

std::unique_ptr<Crawl> CrawlTest::crawl()
{
    CrawlOptions options;
    options.roadsStartingWith = roadsOf(shard());
    options.roadsLeftOut = exceptionsOf(shard());
    options.skipped = neverGiven();
    backToExample();
    options.afterCommand = [this]() { backToExample(); };
    auto c = std::make_unique<Crawl>(program->main(), options);
    c->run();
    if (shard().ownerless)
        for (const auto& w : c->windows())
            keepFieldsOfSteps(*w);
    backToExample();
    return c;
}

WalkOptions CrawlTest::walkOptions()
{
    WalkOptions options;
    options.state = [this]() { return heldNow(); };
    options.backToExample = [this]() { backToExample(); };
    options.texts = true;
    // Which texts read otherwise on a desktop with a decimal point is the
    // only question the C desktop adds to the Slovak one's walk.
    options.localeDependentOnly = std::string(std::get<0>(GetParam())) != "sk";
    options.parts = shard().parts;
    options.part = shard().part;
    return options;
}

QString listing(const Crawl& crawl)
{
    QStringList lines;
    int fields = 0;
    for (const auto& w : crawl.windows()) {
        lines << QStringLiteral("okno „%1“ (%2, %3) ← %4")
                     .arg(w->title, w->objectName, w->className, w->road.join(QStringLiteral(" › ")));
        for (const Field& f : w->fields)
            lines << QStringLiteral("    ") + describeField(f);
        fields += int(w->fields.size());
    }
    for (const QString& s : crawl.notGiven())
        lines << QStringLiteral("nedané: ") + s;
    lines << QStringLiteral("%1 príkazov, %2 okien, %3 polí").arg(crawl.commandsGiven()).arg(crawl.windows().size()).arg(fields);
    return lines.join(QLatin1Char('\n'));
}

} // namespace crawler
