/*
 * Checks the conditions-file format from both sides: ConditionsFileLines turns a record into 68
 * text lines, FormatFileReal gives each real its written shape, ParseConditionsLines reads the
 * lines back with a status, and ConditionsRecordFault reports a value the record cannot use.
 * SampleRecord feeds every test the same record. Its values are hard to carry through text:
 * thirds, negative zero, the smallest subnormal and the largest finite double. Tests that need a
 * variant copy the sample, change one field and then write, parse or judge it.
 */
#include "files/ConditionsFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Compares the object bytes rather than using ==, so -0.0 and 0.0 count as different, as they must
// for a bit-for-bit round trip.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every other test starts from this record, and ConditionsRecordFault must find nothing wrong with
// it as it stands.
ConditionsRecord SampleRecord()
{
    ConditionsRecord r;
    r.ConditionsStr = QStringLiteral("Three bodies & co");
    // Twelve state values, in the order of the labels checked in the layout test: positions X then
    // Y per body, then velocities.
    r.xInit = {0.1, -1.0 / 3.0, 2.0 / 3.0, -0.0, 1e-300, -123456.789,
               0.97000436, -0.24308753, -0.93240737, -0.86473146, 5e-324, 1.7976931348623157e308};
    r.ParametersID = 7;
    r.PasInitial = 0.001;
    r.PasMax = 0.1 / 7.0;
    r.SkyWidth = 4.5;
    r.ConditionsID = 3;
    r.MethodeDeCalcul = 1;
    r.Traj = {ConditionsTrajectory{QColor(255, 128, 0), 2, true},
              ConditionsTrajectory{QColor(0, 255, 0), 1, false},
              ConditionsTrajectory{QColor(1, 2, 3), 5, true}};
    r.Radius = std::array<double, 3>{1.0, 0.7 / 3.0, 2.5};
    // The third mass is zero, and the sample still has no fault, so a zero mass is accepted where
    // a negative one is not.
    r.Masse = std::array<double, 3>{3.0, 1.0 / 1047.0, 0.0};
    return r;
}

} // namespace

TEST(ConditionsFormat, VersionTwoLayoutHasItsSixtyEightLines)
{
    const QStringList lines = ConditionsFileLines(SampleRecord());
    ASSERT_EQ(lines.size(), 68);
    EXPECT_EQ(lines[0], "Version");
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[2], "Three bodies & co");
    const char* const labels[12] = {"X(0)",  "Y(0)",  "X(1)",  "Y(1)",  "X(2)",  "Y(2)",
                                    "Vx(0)", "Vy(0)", "Vx(1)", "Vy(1)", "Vx(2)", "Vy(2)"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(lines[3 + 2 * i], labels[i]) << "state label " << i;
    EXPECT_EQ(lines[27], "Parameters type");
    EXPECT_EQ(lines[28], "7");
    EXPECT_EQ(lines[29], "Numerical time step:");
    EXPECT_EQ(lines[31], "Max time step:");
    EXPECT_EQ(lines[33], "Sky width:");
    // The label text is compared verbatim, character for character.
    EXPECT_EQ(lines[35],
              "Initial contitions (0 = Lagrange, 1 = 8 orbits, 2 = Arbitraires, 3 = Pythagorian "
              "Conditions, 4 Criss-cross orbits, 5 System Sun-Earth-Jupiter, 6 From file");
    EXPECT_EQ(lines[36], "3");
    EXPECT_EQ(lines[37], "Numerical method (0 = Runge and Kutta, 1 = Adaptativ:");
    EXPECT_EQ(lines[38], "1");
    // Body 0: colour label, 255 128 0, thickness label, width, flag.
    EXPECT_EQ(lines.mid(39, 7), QStringList({"First trajectory color:", "255", "128", "0",
                                             "First trajectory thickness:", "2", "true"}));
    // Each body block is seven lines, so the second starts at 39 + 7 = 46 and the third at 53.
    EXPECT_EQ(lines.mid(46, 7), QStringList({"Second trajectory color:", "0", "255", "0",
                                             "Second trajectory thickness:", "1", "false"}));
    EXPECT_EQ(lines.mid(53, 7), QStringList({"Third trajectory color:", "1", "2", "3",
                                             "Third trajectory thickness:", "5", "true"}));
    EXPECT_EQ(lines[60], "Planets Radius");
    EXPECT_EQ(lines[64], "Planets Mass");
}

// Every real has a sign, a single digit before a point, the requested decimals and a two-digit
// exponent, and negative zero keeps its minus. When those decimals would not give the same double
// back, more digits are written: one third at 9 decimals comes out with 15.
TEST(ConditionsFormat, RealsKeepThePatternsShapeWithAPoint)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.97000436, 9, "+9.700043600e-01"},
        {-0.5, 9, "-5.000000000e-01"},
        {135.0, 9, "+1.350000000e+02"},
        {0.0, 9, "+0.000000000e+00"},
        {-0.0, 9, "-0.000000000e+00"},
        {1.0, 8, "+1.00000000e+00"},
        {0.001, 8, "+1.00000000e-03"},
        // One third needs sixteen significant digits to come back.
        {1.0 / 3.0, 9, "+3.333333333333333e-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFileReal(c.value, c.decimals), c.text) << c.text;
}

TEST(ConditionsFormat, RealsComeBackBitForBit)
{
    const ConditionsRecord written = SampleRecord();
    const ConditionsParse read = ParseConditionsLines(ConditionsFileLines(written));
    // On a failed parse the reason text is printed next to the failure.
    ASSERT_EQ(read.status, ConditionsParse::Status::Ok) << read.reason.toStdString();
    const ConditionsRecord& r = read.record;
    EXPECT_EQ(read.version, 2);
    EXPECT_EQ(r.ConditionsStr, written.ConditionsStr);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(SameBits(r.xInit[i], written.xInit[i])) << "xInit " << i;
    EXPECT_EQ(r.ParametersID, 7);
    EXPECT_TRUE(SameBits(r.PasInitial, written.PasInitial));
    // PasMax is optional; after the round trip it must be present again, with the same bits.
    EXPECT_TRUE(SameBits(*r.PasMax, *written.PasMax));
    EXPECT_TRUE(SameBits(r.SkyWidth, written.SkyWidth));
    EXPECT_EQ(r.ConditionsID, 3);
    EXPECT_EQ(r.MethodeDeCalcul, 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.Traj[k].AColor, written.Traj[k].AColor) << k;
        EXPECT_EQ(r.Traj[k].PenSize, written.Traj[k].PenSize) << k;
        EXPECT_EQ(r.Traj[k].Visible, written.Traj[k].Visible) << k;
        EXPECT_TRUE(SameBits((*r.Radius)[k], (*written.Radius)[k])) << k;
        EXPECT_TRUE(SameBits((*r.Masse)[k], (*written.Masse)[k])) << k;
    }
}

TEST(ConditionsFormat, NumbersBeyondTheRangeOfADoubleAreZeroOrInfinite)
{
    QStringList lines = ConditionsFileLines(SampleRecord());
    lines[4] = "1e-400"; // X(0)
    lines[6] = "-1,5e-999"; // Y(0)
    const ConditionsParse tiny = ParseConditionsLines(lines);
    ASSERT_EQ(tiny.status, ConditionsParse::Status::Ok) << tiny.reason.toStdString();
    // EXPECT_EQ against 0.0 also passes for -0.0, so the sign of the underflowed Y(0) is not
    // checked here.
    EXPECT_EQ(tiny.record.xInit[0], 0.0);
    EXPECT_EQ(tiny.record.xInit[1], 0.0);

    lines[4] = "1e400";
    // An overflow reads as infinite, and the parser rejects the whole file as Invalid instead of
    // keeping an infinite state.
    EXPECT_EQ(ParseConditionsLines(lines).status, ConditionsParse::Status::Invalid);
}

TEST(ConditionsFormat, TitleLineBreaksBecomeBlanks)
{
    ConditionsRecord r = SampleRecord();
    // Each line end, including the two-character \r\n, becomes a single blank, so the title stays
    // on one line and the count stays 68.
    r.ConditionsStr = QStringLiteral("one\ntwo\r\nthree\rfour");
    const QStringList lines = ConditionsFileLines(r);
    ASSERT_EQ(lines.size(), 68);
    EXPECT_EQ(lines[2], "one two three four");
}

TEST(ConditionsFormat, RecordFaultsNameTheUnusableValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing, and NaN and infinity come in
        // as arguments.
        void (*spoil)(ConditionsRecord&, double, double);
    };
    const Case cases[] = {
        {"state not finite", [](ConditionsRecord& r, double n, double) { r.xInit[4] = n; }},
        {"state infinite", [](ConditionsRecord& r, double, double i) { r.xInit[11] = -i; }},
        {"step zero", [](ConditionsRecord& r, double, double) { r.PasInitial = 0.0; }},
        {"step negative", [](ConditionsRecord& r, double, double) { r.PasInitial = -1e-3; }},
        {"largest step zero", [](ConditionsRecord& r, double, double) { r.PasMax = 0.0; }},
        {"sky width negative", [](ConditionsRecord& r, double, double) { r.SkyWidth = -4.0; }},
        {"sky width infinite", [](ConditionsRecord& r, double, double i) { r.SkyWidth = i; }},
        {"method 2", [](ConditionsRecord& r, double, double) { r.MethodeDeCalcul = 2; }},
        {"method -1", [](ConditionsRecord& r, double, double) { r.MethodeDeCalcul = -1; }},
        {"radius zero", [](ConditionsRecord& r, double, double) { (*r.Radius)[1] = 0.0; }},
        {"mass negative", [](ConditionsRecord& r, double, double) { (*r.Masse)[2] = -1.0; }},
        {"mass not finite", [](ConditionsRecord& r, double n, double) { (*r.Masse)[0] = n; }},
    };
    // The untouched sample must have no fault, so each failure below comes from the one field its
    // case changes.
    EXPECT_FALSE(ConditionsRecordFault(SampleRecord()).has_value());
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the spoiled fields from adding up.
        ConditionsRecord r = SampleRecord();
        c.spoil(r, nan, inf);
        EXPECT_TRUE(ConditionsRecordFault(r).has_value()) << c.name;
    }
}
