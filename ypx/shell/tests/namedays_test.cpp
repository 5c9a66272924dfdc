// The name-day calendar: today's and tomorrow's names from a calendar
// written here from its format, and nothing at all from a damaged one.
#include "startedprogram.h"

#include "ypx/shell/namedays.h"

#include "common/io/binarywriter.h"

#include <QBuffer>
#include <QtEndian>
#include <limits>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Day {
    int day;
    int month;
    QStringList names;
};

constexpr int kOwnCount = std::numeric_limits<int>::min();

QByteArray calendar(const std::vector<Day>& days, double version = 1.1, int count = kOwnCount)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        BinaryWriter out(buffer);
        out.writeDouble(version);
        out.writeInt32(count == kOwnCount ? int32_t(days.size()) : count);
        for (const Day& d : days) {
            out.writeInt32(d.day);
            out.writeInt32(d.month);
            out.writeText(QStringLiteral("%1.%2.").arg(d.day).arg(d.month));
            for (int i = 0; i < 3; ++i)
                out.writeText(i < d.names.size() ? d.names[i] : QString());
        }
    }
    return bytes;
}

const std::vector<Day> kDays = {
    {24, 6, {"Ján"}},
    {25, 6, {"Tadeáš"}},
    {31, 12, {"Silvester"}},
    {1, 1, {}},
    {2, 1, {"Alexandra", "Karina"}},
    {3, 1, {"Daniela", "Dana", "Danica"}},
};

} // namespace

TEST(NameDays, NamesAreJoinedWithCommasAndA)
{
    EXPECT_EQ(namedays::formatNames("Ján", "", ""), "Ján");
    EXPECT_EQ(namedays::formatNames("Ján", "Jana", ""), "Ján a Jana");
    EXPECT_EQ(namedays::formatNames("Ján", "Jana", "Janka"), "Ján, Jana a Janka");
    EXPECT_EQ(namedays::formatNames("Ján", "", "Janka"), "");
    EXPECT_EQ(namedays::formatNames("", "Jana", ""), "");
}

TEST(NameDays, TodayAndTomorrowFromTheCalendar)
{
    const QByteArray bytes = calendar(kDays);
    struct Case {
        QDate today;
        QString names;
        QString tomorrow;
    };
    const Case cases[] = {
        {QDate(2026, 6, 24), "Ján", "Tadeáš"},
        {QDate(2026, 12, 31), "Silvester", ""},       // 1 January has no name
        {QDate(2027, 1, 2), "Alexandra a Karina", "Daniela, Dana a Danica"},
        {QDate(2026, 3, 15), "", ""},
    };
    for (const Case& c : cases) {
        const namedays::Names n = namedays::read(bytes, c.today);
        EXPECT_EQ(n.today, c.names) << c.today.toString().toStdString();
        EXPECT_EQ(n.tomorrow, c.tomorrow) << c.today.toString().toStdString();
    }
    // A day listed twice before both days are found: the later entry wins.
    std::vector<Day> twice = {{24, 6, {"Ján"}}, {24, 6, {"Janko"}}, {25, 6, {"Tadeáš"}}, {24, 6, {"Neskorší"}}};
    EXPECT_EQ(namedays::read(calendar(twice), QDate(2026, 6, 24)).today, "Janko");
}

TEST(NameDays, ADamagedOrForeignCalendarGivesNoNames)
{
    const QDate today(2026, 6, 24);
    const QByteArray valid = calendar(kDays);
    ASSERT_EQ(namedays::read(valid, today).today, "Ján");
    // Every truncation: no names, or (when the cut lies behind the entries
    // the read needs) the right ones, never part of a text.
    for (qsizetype size = 0; size < valid.size(); ++size) {
        const namedays::Names n = namedays::read(valid.left(size), today);
        const bool none = n.today.isEmpty() && n.tomorrow.isEmpty();
        const bool right = n.today == "Ján" && n.tomorrow == "Tadeáš";
        EXPECT_TRUE(none || right) << size;
    }
    // Another version, also 1.1 stored in single precision.
    EXPECT_EQ(namedays::read(calendar(kDays, 1.2), today).today, "");
    EXPECT_EQ(namedays::read(calendar(kDays, double(1.1f)), today).today, "");
    // Counts that the file cannot hold, and a text longer than 255 bytes.
    EXPECT_EQ(namedays::read(calendar(kDays, 1.1, 0), today).today, "");
    EXPECT_EQ(namedays::read(calendar(kDays, 1.1, 2000000000), today).today, "");
    EXPECT_EQ(namedays::read(calendar(kDays, 1.1, -5), today).today, "");
    QByteArray longText = calendar({{24, 6, {"Ján"}}});
    // The first text's length field follows the version, the count, day and month.
    qToLittleEndian<qint32>(300, longText.data() + 8 + 4 + 8);
    EXPECT_EQ(namedays::read(longText, today).today, "");
    // No file at all.
    EXPECT_EQ(namedays::readFile("/nonexistent/calend.dat", today).today, "");
}

TEST(NameDays, TheProgramReadsTheCalendarNextToItAtStart)
{
    ypxclock::setFixed(QDateTime(QDate(2026, 6, 24), QTime(9, 0)));
    StartedProgram p(QStringList{}, {}, [](const QString& folder) {
        QFile f(QDir(folder).filePath("calend.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(calendar(kDays));
    });
    EXPECT_EQ(p.main()->menyDnes(), "Ján");
    EXPECT_EQ(p.main()->menyZajtra(), "Tadeáš");
    ypxclock::reset();
}
