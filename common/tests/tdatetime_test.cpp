/*
 * Checks dates kept as a double: whole days counted from 30.12.1899, with the time of day as the
 * fraction. Calendar dates are turned into that number and back, formatted and parsed, and the
 * arithmetic is held against QDate. Typed text is read too, with the year passed in where the text
 * has none. Some tests change state of the whole process (the TZ variable, the default locale, the
 * fixed clock), which has to be put back because later tests would see it.
 */
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

TEST(TDateTime, DayCountsAndFormats)
{
    struct Case { int y, m, d; double value; const char* text; };
    const Case cases[] = {
        {1899, 12, 30, 0.0, "30.12.1899"},
        {1900, 1, 1, 2.0, "1.1.1900"},
        {2000, 1, 1, 36526.0, "1.1.2000"},
        {2009, 1, 1, 39814.0, "1.1.2009"},
        {2024, 2, 29, 45351.0, "29.2.2024"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(tdate::encode(c.y, c.m, c.d), c.value) << c.text;
        EXPECT_EQ(tdate::format(c.value), QString::fromLatin1(c.text));
        // The fraction must not round the day up: 2.75 is 18:00 on 1.1.1900 and still gives that
        // day.
        EXPECT_EQ(tdate::format(c.value + 0.75), QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(*tdate::parse(QString::fromLatin1(c.text)), c.value);
    }
}

// A time is written as it was kept, whatever the local time zone makes of
// it: also the half hour a change to summer time skips.
TEST(TDateTime, FormatsTheTimeAsKeptAlsoWhereSummerTimeSkipsIt)
{
    const QByteArray zoneBefore = qgetenv("TZ");
    // qgetenv returns an empty array for an unset and for an empty variable alike, so this flag
    // decides between setting TZ again and removing it.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    // 29.3.2026 is the last Sunday of March, when this zone's clocks go from 02:00 straight to
    // 03:00. Half past two, 2.5 / 24 of a day, does not exist there as local time.
    const double skipped = tdate::encode(2026, 3, 29) + 2.5 / 24.0;
    const double kept = tdate::encode(2026, 7, 1) + 23.75 / 24.0;
    const QString skippedText = tdate::format(skipped, QStringLiteral("d.M.yyyy hh:mm"));
    const QString keptText = tdate::format(kept, QStringLiteral("dd.MM.yyyy hh:mm"));
    // Both texts are made while the zone is in force and compared only after it is restored.
    if (hadZone)
        qputenv("TZ", zoneBefore);
    else
        qunsetenv("TZ");
    tzset();
    EXPECT_EQ(skippedText, QStringLiteral("29.3.2026 02:30"));
    EXPECT_EQ(keptText, QStringLiteral("01.07.2026 23:45"));
}

TEST(TDateTime, WholeDayComparisonIgnoresTheTime)
{
    EXPECT_TRUE(tdate::sameDay(45351.0, 45351.99));
    // Only a tenth of a day lies between these two, yet they fall on different days; the next pair
    // is half a day apart on the same day and counts as equal.
    EXPECT_EQ(tdate::compareDays(45351.9, 45352.0), -1);
    EXPECT_EQ(tdate::compareDays(45352.5, 45352.0), 0);
    EXPECT_FALSE(tdate::parse(QStringLiteral("31.2.2024")).has_value());
    EXPECT_FALSE(tdate::parse(QStringLiteral("abc")).has_value());
}

// The calendar arithmetic that spares QDate must give QDate's answers on
// the days of the years 1 to 9999 and leave the days outside to QDate.
TEST(TDateTime, SplittingAndMakingDatesAgreesWithTheCalendar)
{
    const QDate epoch(1899, 12, 30);
    // A failed ASSERT leaves only this lambda, so the callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop at the first wrong day.
    const auto check = [&epoch](const QDate& date) {
        const double value = double(epoch.daysTo(date));
        // A time of day goes with the day the program truncates to
        // (towards zero, also before the epoch).
        for (const double at : {value, value + 0.5}) {
            // The expected day cannot be the date passed in: 29.12.1899 is -1, and with half a day
            // added -0.5 truncates to 0, which is 30.12.1899.
            const QDate expected = tdate::toQDate(at);
            ASSERT_EQ(tdate::yearOf(at), expected.year()) << at;
            ASSERT_EQ(tdate::monthOf(at), expected.month()) << at;
            ASSERT_EQ(tdate::dayOf(at), expected.day()) << at;
        }
        ASSERT_EQ(tdate::toQDate(value), date) << value;
        ASSERT_EQ(tdate::encode(date.year(), date.month(), date.day()), value) << value;
    };
    // Every day of the years where the calendar's rules turn, and every
    // thirteenth day (all weekdays and month days in turn) of the rest.
    for (const int year : {1, 4, 100, 400, 1600, 1899, 1900, 2000, 2024, 2100, 9999})
        for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1))
            ASSERT_NO_FATAL_FAILURE(check(date));
    for (QDate date(1, 1, 1); date.isValid() && date.year() <= 9999; date = date.addDays(13))
        ASSERT_NO_FATAL_FAILURE(check(date));
    // Year 1 begins at -693593 and year 9999 ends at 2958465, so -693594 and 2958466 are the first
    // days outside, while -693593.5 truncates to 1.1.0001 and is still inside.
    for (const double value : {-693594.0, -693593.5, -700000.0, 2958466.0, 2958466.5, -3.5e6, 3.5e6}) {
        const QDate date = tdate::toQDate(value);
        EXPECT_EQ(tdate::yearOf(value), date.year()) << value;
        EXPECT_EQ(tdate::monthOf(value), date.month()) << value;
        EXPECT_EQ(tdate::dayOf(value), date.day()) << value;
    }
    EXPECT_EQ(tdate::yearOf(std::nan("")), 0);
    EXPECT_EQ(tdate::encode(2023, 2, 29), tdate::kNoDate);
    EXPECT_EQ(tdate::encode(2024, 13, 1), tdate::kNoDate);
    EXPECT_EQ(tdate::encode(2024, 4, 31), tdate::kNoDate);
    // QDate has no year 0, since 1 follows -1; so this is no date, while the last day of year -1
    // is.
    EXPECT_EQ(tdate::encode(0, 1, 1), tdate::kNoDate);
    EXPECT_EQ(tdate::encode(-1, 12, 31), double(epoch.daysTo(QDate(-1, 12, 31))));
    EXPECT_EQ(tdate::encode(10000, 1, 1), double(epoch.daysTo(QDate(10000, 1, 1))));
}

TEST(TDateTime, DayAndMonthAreReadForAYearGivenElsewhere)
{
    struct Case {
        const char* text;
        int day, month; // 0: no date
    };
    const Case cases[] = {
        {"5.3", 5, 3},       {"5.3.", 5, 3},        {"05.03.2019", 5, 3}, {" 1.12.23 ", 1, 12},
        {"29.2", 29, 2},     {"29.2.2024", 29, 2},  {"29.2.2023", 0, 0},  {"31.2", 0, 0},
        {"5.13", 0, 0},      {"5", 0, 0},           {"5.3.2019x", 0, 0},  {"", 0, 0},
    };
    for (const Case& c : cases) {
        // Without a year 29.2 is accepted, as some years have that day; a year in the text is used
        // to check it, so 29.2.2023 is refused.
        const auto dm = tdate::parseDayMonth(QString::fromLatin1(c.text));
        ASSERT_EQ(dm.has_value(), c.day != 0) << c.text;
        if (dm) {
            EXPECT_EQ(dm->day, c.day) << c.text;
            EXPECT_EQ(dm->month, c.month) << c.text;
        }
    }
    EXPECT_DOUBLE_EQ(*tdate::inYear({29, 2}, 2024), tdate::encode(2024, 2, 29));
    // The year is known only here, so a 29.2 that was read without one can still turn out to be no
    // date.
    EXPECT_FALSE(tdate::inYear({29, 2}, 2023).has_value());
}

TEST(TDateTime, MonthNamesAreSlovakAndOnlyForTwelveMonths)
{
    EXPECT_EQ(tdate::monthName(1), QStringLiteral("Január"));
    EXPECT_EQ(tdate::monthName(5), QStringLiteral("Máj"));
    EXPECT_EQ(tdate::monthName(10), QStringLiteral("Október"));
    EXPECT_EQ(tdate::monthName(12), QStringLiteral("December"));
    EXPECT_TRUE(tdate::monthName(0).isEmpty());
    EXPECT_TRUE(tdate::monthName(13).isEmpty());
}

TEST(Clock, CanBeFixed)
{
    ypxclock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(18, 0)));
    EXPECT_DOUBLE_EQ(ypxclock::today(), tdate::encode(2026, 3, 15));
    // 18:00 is three quarters of a day; today() leaves that part out.
    EXPECT_DOUBLE_EQ(ypxclock::nowValue(), tdate::encode(2026, 3, 15) + 0.75);
    // Without this the readings below would still give 15.3.2026.
    ypxclock::reset();
    // Back on the system clock (read on both sides, in case midnight passes).
    const double before = tdate::fromQDate(QDate::currentDate());
    const double today = ypxclock::today();
    const double after = tdate::fromQDate(QDate::currentDate());
    EXPECT_TRUE(today == before || today == after) << today;
}

TEST(TDateTime, TypedDatesAreReadOrRefusedNeverRolled)
{
    struct Case {
        const char* text;
        int y, m, d;  // y 0: refused
    };
    const Case cases[] = {
        {"15.3.2026", 2026, 3, 15},
        {" 5. 3. 2026 ", 2026, 3, 5},
        {"15.3", 2016, 3, 15},    // the given year
        {"15.3.", 2016, 3, 15},
        {"29.2", 2016, 2, 29},
        {"1.4.26", 2026, 4, 1},   // two digits from 2000
        {"31.2.2026", 0, 0, 0},
        {"31.2", 0, 0, 0},
        {"29.2.2026", 0, 0, 0},
        {"15.13.2026", 0, 0, 0},
        {"0.3.2026", 0, 0, 0},
        {"15.3.202", 0, 0, 0},
        {"15/3/2026", 0, 0, 0},
        {"2026-03-15", 0, 0, 0},
        {"x", 0, 0, 0},
        {"", 0, 0, 0},
    };
    // A default-constructed QLocale takes the default in force, so this must come before the first
    // setDefault.
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        for (const Case& c : cases) {
            // 2016 is a leap year, so 29.2 is read, while 29.2.2026 names a year without that day.
            const std::optional<double> read = tdate::readTyped(QString::fromUtf8(c.text), 2016);
            if (c.y == 0) {
                EXPECT_FALSE(read) << c.text;
            } else {
                ASSERT_TRUE(read) << c.text;
                EXPECT_EQ(*read, tdate::encode(c.y, c.m, c.d)) << c.text;
            }
        }
    }
    QLocale::setDefault(before);
    // The message quotes the text without the spaces around it.
    EXPECT_EQ(tdate::typedDateRefused(QStringLiteral(" 31.2 ")),
              QStringLiteral("„31.2“ nie je platný dátum. Zadajte dátum v tvare deň.mesiac.rok, napríklad 15.3.2026."));
}
