// The report's texts: what the user passes on, in the forms the service and
// the saved file take, and without anything that must not leave the program.
#include "grumo/errorreport.h"

#include <QUrl>
#include <new>
#include <stdexcept>
#include <system_error>
#include <gtest/gtest.h>

namespace errorreport {

TEST(ErrorReport, TheReportHoldsTheAddressTheDescriptionAndTheErrorUnderTheirRules)
{
    // A bare "@" is printed as it stands here; it is sendBody() that leaves such an address out.
    const QString report = reportText("@", {"riadok 1", "riadok 2"}, {"Typ (ClassName):\tX", "Správa:\t\tzle"});
    // The same dashed rule stands under each heading, whatever the heading's length, and a blank
    // line closes the report.
    EXPECT_EQ(report, "Hlásenie o chybe\n----------------\ne-mail: @\n\nPopis chyby:\n----------------"
                      "\nriadok 1\nriadok 2\n\nChybové hlásenie:\n----------------"
                      "\nTyp (ClassName):\tX\nSpráva:\t\tzle\n\n");
    EXPECT_EQ(exceptionText("std::runtime_error", "zle", "ZoznamNaj", "Verzia programu (ypx.exe): 2.8.0.0"),
              "Typ (ClassName):\tstd::runtime_error\nSpráva:\t\tzle\nVýnimku vyvolal:\tZoznamNaj\n"
              "Verzia programu (ypx.exe): 2.8.0.0");
}

TEST(ErrorReport, AnErrorIsDescribedByItsClassAndMessage)
{
    const ErrorDescription d = describe(std::make_exception_ptr(std::out_of_range("index 7")));
    EXPECT_EQ(d.className, "std::out_of_range");
    EXPECT_EQ(d.message, "index 7");
    // An int has no what() to ask, yet its type must still be named.
    EXPECT_EQ(describe(std::make_exception_ptr(42)).className, "int");
    // std::rethrow_exception() must not be given a null pointer, so describe() has to answer this
    // case without it.
    EXPECT_EQ(describe(nullptr).message, "Neznáma chyba.");
}

// The user reads the kind of error in Slovak, never a C++ class name; a
// class derived from a standard one is of that one's kind.
TEST(ErrorReport, TheKindOfAnErrorIsToldInTheUsersWords)
{
    // A class describe() cannot know by name; it has to be matched through its base.
    struct Derived : std::invalid_argument {
        using std::invalid_argument::invalid_argument;
    };
    struct Case { std::exception_ptr error; const char* kind; };
    // std::logic_error and std::runtime_error have kinds of their own and are bases of others in
    // this list. If they were tried first, std::out_of_range would be told as an internal error
    // and std::overflow_error as a run-time one.
    const Case cases[] = {
        {std::make_exception_ptr(std::runtime_error("x")), "Chyba počas behu programu"},
        {std::make_exception_ptr(std::out_of_range("x")), "Údaj mimo povoleného rozsahu"},
        {std::make_exception_ptr(Derived("x")), "Neplatný údaj"},
        {std::make_exception_ptr(std::bad_alloc()), "Nedostatok pamäte"},
        {std::make_exception_ptr(std::logic_error("x")), "Vnútorná chyba programu"},
        {std::make_exception_ptr(std::overflow_error("x")), "Výsledok výpočtu mimo rozsahu"},
        {std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::no_space_on_device))),
         "Chyba operačného systému"},
        {std::make_exception_ptr(42), "Neznáma chyba"},
        {nullptr, "Neznáma chyba"},
    };
    for (const Case& c : cases) {
        const ErrorDescription d = describe(c.error);
        EXPECT_EQ(d.kind, QString::fromUtf8(c.kind)) << d.className.toStdString();
        EXPECT_FALSE(d.kind.contains("::"));
    }
}

TEST(ErrorReport, TheSentMessageMarksLineEndsAndTabsAndAddsTheLog)
{
    // The line end turns into "-br-", the tab after the colon arrives as "-br-- ", and each log
    // line is joined on with another "-br-".
    const QString message = wireMessage("a\nPopis chyby:\tb", {"log 1", "log 2"});
    EXPECT_EQ(message, "a-br-Popis chyby:-br-- b-br-log 1-br-log 2");
    // A blank, also the one a tab leaves, travels as %20.
    const QByteArray body = sendBody("@", message);
    // The bare "@" adds no email parameter. The hyphens of the marks need no encoding, while the
    // colon becomes %3A.
    EXPECT_EQ(body, "bugStep=send&message=a-br-Popis%20chyby%3A-br--%20b-br-log%201-br-log%202");
}

TEST(ErrorReport, OnlyARealAddressIsSentAndNoValueCanAddAParameter)
{
    struct Case { QString email; QByteArray body; };
    // "@" and an empty text drop the email parameter altogether. In the last row "&" and "="
    // become %26 and %3D, so the whole text remains one value.
    const Case cases[] = {
        {"@", "bugStep=send&message=x"},
        {"", "bugStep=send&message=x"},
        {"bez-zavinaca", "bugStep=send&email=bez-zavinaca&message=x"},
        {"a@b.sk&bugStep=drop", "bugStep=send&email=a%40b.sk%26bugStep%3Ddrop&message=x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sendBody(c.email, "x"), c.body) << c.email.toStdString();
    // The percent sign itself becomes %25, and "á" goes out as its two UTF-8 bytes, C3 and A1.
    EXPECT_EQ(sendBody("@", "50% & viac=áno"), "bugStep=send&message=50%25%20%26%20viac%3D%C3%A1no");
}

TEST(ErrorReport, TheSavedFileEndsEachPartWithABlankLine)
{
    const QByteArray saved = savedFileText(reportText("@", {}, {"chyba"}), {"stopa 1", "stopa 2"});
    EXPECT_TRUE(saved.startsWith("Hlásenie o chybe\n"));
    // After the report's closing blank line comes a line holding a single blank; then each trace
    // line ends with a blank and a line end.
    EXPECT_TRUE(saved.endsWith("chyba\n\n \nstopa 1 \nstopa 2 \n")) << saved.constData();
}

TEST(ErrorReport, NoPasswordNorAddressWithAQueryLeavesTheProgram)
{
    struct Case { QString in; QString out; };
    // An address is cut from its "?" or "#" up to the next blank, which also takes the full stop
    // after "#kotva". A masked value ends before ";", and "pass" inside a longer word is no key.
    const Case cases[] = {
        {"GET https://banka.sk/ebanking/login?user=12&heslo=tajne ok",
         "GET https://banka.sk/ebanking/login ok"},
        {"adresa http://x.sk/a#kotva.", "adresa http://x.sk/a"},
        {"heslo=tajne; Password: abc pin=1234", "heslo=***; Password: *** pin=***"},
        {"bypass=ok passport=ok", "bypass=ok passport=ok"},
        {"proxy s heslom proxyTajne123 zlyhala", "proxy s heslom *** zlyhala"},
        {"Bez tajomstiev, https://x.sk/cesta ostáva.", "Bez tajomstiev, https://x.sk/cesta ostáva."},
    };
    // The listed secret matters to the proxy row alone, where no "key=" marks the password.
    for (const Case& c : cases)
        EXPECT_EQ(scrub(c.in, {"proxyTajne123"}), c.out) << c.in.toStdString();
}

} // namespace errorreport
