// Files of every version the program reads, made by the reader's own
// test-side writer, read and saved as 2.08: what was read survives the save
// unchanged, and for 2.08 itself the two independent writers agree byte for
// byte.
#include "samplemodel.h"

#include "common/model/copymem.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/time/clock.h"
#include "ravel/datafilewriter.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/tests/support/datafilewriter.h"
#include "ypx/model/valuechecker.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// The cast lets callers pass a read-only model. The login comes as separate arguments because a
// read returns it beside the model, as dbMeno and dbHeslo; when they are left out, both fields are
// saved empty.
QByteArray save(const YpxModel& model, const QString& login = {}, const QString& heslo = {})
{
    TDataFile bundle = const_cast<YpxModel&>(model).bundle();
    bundle.login = login;
    bundle.heslo = heslo;
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ravel::writeDataFile(buffer, bundle, model.ypx));
    return out;
}

// A new model, log and checker for each call keep one read from affecting the next. They are gone
// by the time the caller looks at the result, so the result must not depend on them.
DataFileReadResult open(const QByteArray& bytes)
{
    YpxModel current;
    RepairLog log;
    ValueChecker checker;
    return DataFileReader(datafile::kOpen, -1.0, current, log, checker).read(bytes);
}

class OldVersions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pinned before the sample is filled and held until TearDown, so code that asks ypxclock
        // gets one answer during the whole test.
        ypxclock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        fillSampleAssociation(sample);
    }
    void TearDown() override { ypxclock::reset(); }

    YpxModel sample;
};

} // namespace

TEST_F(OldVersions, EveryReadVersionSurvivesASaveAs208)
{
    for (double version : datafile::kAcceptedVersions) {
        SCOPED_TRACE(version);
        FixtureOptions options;
        options.version = version;
        options.dbMeno = QStringLiteral("svb12");
        options.dbHeslo = QStringLiteral("heslo");
        const DataFileReadResult old = open(::writeDataFile(sample, options));
        // A failed ASSERT leaves the test, so later versions are not tried; the trace above names
        // the version that stopped it.
        ASSERT_EQ(old.status, DataFileReadResult::Status::Ok) << old.damage.toStdString();

        const QByteArray saved = save(*old.model, old.dbMeno, old.dbHeslo);
        const DataFileReadResult again = open(saved);
        ASSERT_EQ(again.status, DataFileReadResult::Status::Ok) << again.damage.toStdString();
        EXPECT_DOUBLE_EQ(again.header.verzia, 2.08);
        EXPECT_EQ(again.dbMeno, old.dbMeno);
        EXPECT_EQ(again.dbHeslo, old.dbHeslo);
        EXPECT_EQ(again.model->NajomniciList.Count(), old.model->NajomniciList.Count());
        // Apart from the login and the number of owners, the model is compared through its bytes:
        // a value changed by the first save and read would show up in this second save.
        EXPECT_TRUE(save(*again.model, again.dbMeno, again.dbHeslo) == saved);
    }
}

TEST_F(OldVersions, TheTwoWritersAgreeOnVersion208)
{
    // No password: the test-side writer fills the three unused bytes of each
    // password character with noise on purpose, where the writer puts zeros.
    FixtureOptions options;
    options.dbMeno = QStringLiteral("svb12");
    const QByteArray fixture = ::writeDataFile(sample, options);
    const QByteArray ours = save(sample, options.dbMeno, options.dbHeslo);
    EXPECT_EQ(ours.size(), fixture.size());
    EXPECT_TRUE(ours == fixture);
    // Shows where to look after a mismatch. The shorter length bounds the loop, so if one file is
    // merely the beginning of the other, no byte is reported and the size check above is what
    // fails.
    for (qsizetype i = 0; i < std::min(ours.size(), fixture.size()); ++i) {
        if (ours[i] != fixture[i]) {
            ADD_FAILURE() << "first difference at byte " << i;
            break;
        }
    }
}
