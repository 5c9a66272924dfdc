#include "common/ui/datafiledialogs.h"
#include "common/ui/filedialogs.h"
#include "testsupport/widgets/typetext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `act` on the window of the class once it is the modal one on top.
template <class T>
void whenModal(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(window);
        }
    });
    timer->start(10);
}

// The name typed key by key into the save dialog, ended by Enter.
void typeName(QFileDialog* dialog, const QString& name)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    fixtures::typeOver(edit, name);
}

} // namespace

TEST(FileDialogs, WindowsFiltersAndDefaultSuffix)
{
    EXPECT_EQ(filedialogs::nameFilters(QStringLiteral("Všetky súbory|*.*|Textové súbory|*.txt")),
              (QStringList{QStringLiteral("Všetky súbory (*.*)"), QStringLiteral("Textové súbory (*.txt)")}));
    EXPECT_EQ(filedialogs::nameFilters(QStringLiteral("Ypx|*.ypx;*.acc")),
              QStringList{QStringLiteral("Ypx (*.ypx *.acc)")});
    EXPECT_TRUE(filedialogs::nameFilters(QString()).isEmpty());
    // The statement files' filter names its patterns in its descriptions:
    // they are shown once.
    EXPECT_EQ(filedialogs::nameFilters(QStringLiteral("Všetky súbory (*.*)|*.*|Výpis účtu z banky (*.gpc)|*.gpc")),
              (QStringList{QStringLiteral("Všetky súbory (*.*)"), QStringLiteral("Výpis účtu z banky (*.gpc)")}));
    EXPECT_EQ(filedialogs::nameFilters(QStringLiteral("Výpisy (*.gpc)|*.gpc;*.txt")),
              QStringList{QStringLiteral("Výpisy (*.gpc) (*.gpc *.txt)")});

    // The suffix where the name has none; with it required, also where it
    // has another one.
    struct Case { const char* name; const char* expected; const char* required; };
    const Case cases[] = {
        {"/tmp/log", "/tmp/log.txt", "/tmp/log.txt"},
        {"/tmp/log.txt", "/tmp/log.txt", "/tmp/log.txt"},
        {"/tmp/LOG.TXT", "/tmp/LOG.TXT", "/tmp/LOG.TXT"},
        {"/tmp/log.csv", "/tmp/log.csv", "/tmp/log.csv.txt"},
        {"/tmp/log.2027", "/tmp/log.2027", "/tmp/log.2027.txt"},
        {"/tmp/v.1/log", "/tmp/v.1/log.txt", "/tmp/v.1/log.txt"},
        {"/tmp/log.", "/tmp/log.txt", "/tmp/log.txt"},
        {"/tmp/", "/tmp/", "/tmp/"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(filedialogs::withDefaultSuffix(name, QStringLiteral("txt")), QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(filedialogs::withDefaultSuffix(name, QStringLiteral("txt"), true), QString::fromUtf8(c.required))
            << c.name;
    }
}

TEST(FileDialogs, ScriptedNamesAreTakenInOrder)
{
    filedialogs::Scripted script;
    script.choose(QStringLiteral("/data/dom.ypx")).choose(QStringLiteral("/data/vypis")).cancel();
    filedialogs::Request open;
    open.title = QStringLiteral("Otvoriť");
    EXPECT_EQ(filedialogs::openFileName(nullptr, open), QStringLiteral("/data/dom.ypx"));
    filedialogs::Request save;
    save.defaultSuffix = QStringLiteral("txt");
    EXPECT_EQ(filedialogs::saveFileName(nullptr, save), QStringLiteral("/data/vypis.txt"));
    EXPECT_TRUE(filedialogs::saveFileName(nullptr, save).isEmpty());
    EXPECT_TRUE(filedialogs::openFileName(nullptr, open).isEmpty()); // nothing left: cancelled
    ASSERT_EQ(script.requests().size(), 4u);
    EXPECT_EQ(script.requests()[0].title, QStringLiteral("Otvoriť"));
    EXPECT_FALSE(script.requests()[0].save);
    EXPECT_TRUE(script.requests()[1].save);
}

// The data file's name typed in "Uložiť ako": without ".ypx", or with
// another extension, it gets ".ypx", and the question before replacing a
// file is asked of the name then, the file that would be written over.
TEST(FileDialogs, ADataFilesNameGetsItsExtensionBeforeAReplaceIsAsked)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    {
        QFile existing(folder.filePath(QStringLiteral("dom.2027.ypx")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("stary");
    }
    const filedialogs::Request request = datafiledialogs::saveRequest(dir.path());
    EXPECT_TRUE(request.suffixRequired);

    struct Case {
        const char* typed;
        const char* chosen;
    };
    for (const Case c : {Case{"novy", "novy.ypx"}, Case{"novy.2026", "novy.2026.ypx"}, Case{"Novy.YPX", "Novy.YPX"}}) {
        whenModal<QFileDialog>([&](QFileDialog* d) { typeName(d, QString::fromLatin1(c.typed)); });
        EXPECT_EQ(filedialogs::saveFileName(nullptr, request), folder.filePath(QString::fromLatin1(c.chosen)))
            << c.typed;
    }

    // "dom.2027" names the existing "dom.2027.ypx": asked, "No" writes nothing.
    QString asked;
    whenModal<QFileDialog>([&](QFileDialog* d) {
        whenModal<QMessageBox>([&, d](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
            QTimer::singleShot(0, d, &QDialog::reject);
        });
        typeName(d, QStringLiteral("dom.2027"));
    });
    EXPECT_TRUE(filedialogs::saveFileName(nullptr, request).isEmpty());
    EXPECT_TRUE(asked.contains(QStringLiteral("dom.2027.ypx"))) << asked.toStdString();

    // The name of a data file typed in a field goes the same way.
    EXPECT_EQ(datafiledialogs::withDataFileExtension(QStringLiteral("/d/novy")), QStringLiteral("/d/novy.ypx"));
    EXPECT_EQ(datafiledialogs::withDataFileExtension(QStringLiteral("/d/rok.2027")), QStringLiteral("/d/rok.2027.ypx"));
    EXPECT_EQ(datafiledialogs::withDataFileExtension(QStringLiteral("/d/dom.ypx")), QStringLiteral("/d/dom.ypx"));
}
