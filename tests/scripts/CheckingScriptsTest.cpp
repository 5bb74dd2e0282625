/*
 * Runs the project's checking shell scripts from a temporary copy whose bin folder, placed first
 * on PATH, holds small shell scripts named cmake, ctest and dpkg-query. Each of these, the fuzz
 * targets and program_run append their name and arguments to calls.log, and program_run also logs
 * three environment variables. Run starts a script under bash and returns the log's lines, so each
 * test checks which commands ran, in what order and with what arguments. A separate parser reads
 * libFuzzer dictionaries so a test can confirm that the labels the preferences and conditions
 * writers produce appear in their format's dictionary.
 */
#include "files/ConditionsFormat.h"
#include "files/FileNumbers.h"
#include "files/PreferencesFormat.h"
#include "ScriptFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The source tree path is fixed at build time; the scripts and dictionaries are copied from here,
// and the dictionary test reads from it directly.
const QString kSource = QStringLiteral(ORBIVELLE_SOURCE_DIR);

// A copy of the scripts and the files named, where cmake, ctest and the
// package query only write down how they were called and every program the
// checking build would make is a stand-in that writes down its arguments and
// the settings it ran with.
class CheckingScript : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString log;

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        log = root.filePath(QStringLiteral("calls.log"));
        // These folders match the layout the scripts use under the root, with build-sanitize
        // holding the built fuzz targets and program_run.
        for (const char* folder : {"scripts", "bin", "tests/fuzz", "build-sanitize/tests/fuzz",
                                   "build-sanitize/tools/program_run"})
            ASSERT_TRUE(QDir(root.path()).mkpath(QLatin1String(folder)));
        // Every file in scripts is copied, not only the one run, so helper files such as
        // asan-suppressions.txt sit beside it, where the sanitizer test expects them.
        for (const QString& name : QDir(kSource + "/scripts").entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kSource + "/scripts/" + name, root.filePath("scripts/" + name)));
        for (const QString& name : QDir(kSource + "/tests/fuzz").entryList({"*.dict"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(kSource + "/tests/fuzz/" + name, root.filePath("tests/fuzz/" + name)));
        // Each call appends one line made of the program's base name, a space and its arguments
        // joined by spaces, which is why the tests split and match on spaces.
        const QByteArray writeDown = "#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '" + log.toUtf8() + "'\n";
        for (const char* tool : {"bin/cmake", "bin/ctest", "build-sanitize/tests/fuzz/fuzz_seeds"})
            ASSERT_TRUE(WriteScript(root.filePath(QLatin1String(tool)), writeDown));
        // dpkg-query prints a fixed installed status whatever it is asked, so any package check in
        // the scripts passes without querying the system.
        ASSERT_TRUE(WriteScript(root.filePath("bin/dpkg-query"), "#!/bin/sh\necho 'install ok installed'\n"));
        for (const char* target : {"PreferencesLines", "ConditionsLines", "NumericField"})
            ASSERT_TRUE(WriteScript(root.filePath("build-sanitize/tests/fuzz/fuzz_") + target, writeDown));
        // program_run logs its call, then QT_QPA_PLATFORM, ASAN_OPTIONS and HOME as it received
        // them, each on its own line, so the test can check the environment the script set up.
        ASSERT_TRUE(WriteScript(root.filePath("build-sanitize/tools/program_run/program_run"),
                                writeDown + "echo \"QT_QPA_PLATFORM=$QT_QPA_PLATFORM\" >> '" + log.toUtf8()
                                    + "'\necho \"ASAN_OPTIONS=$ASAN_OPTIONS\" >> '" + log.toUtf8()
                                    + "'\necho \"HOME=$HOME\" >> '" + log.toUtf8() + "'\n"));
    }

    // Puts bin ahead of the inherited PATH so the logging scripts are found before real tools, and
    // sets FUZZ_SECONDS to 1; it returns the log's non-empty lines, or an empty list if nothing
    // wrote to it.
    QStringList Run(const char* script)
    {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", root.filePath("bin") + u':' + env.value("PATH"));
        env.insert("FUZZ_SECONDS", "1");
        run.setProcessEnvironment(env);
        run.start("bash", {root.filePath(QStringLiteral("scripts/") + QLatin1String(script))});
        // EXPECT is used because gtest's ASSERT can only be used in functions returning void, and
        // this one returns the list.
        EXPECT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        return QString::fromUtf8(ReadAll(log)).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(CheckingScript, FuzzRunsEachTargetWithTheDictionaryOfItsFormat)
{
    const QStringList calls = Run("fuzz.sh");
    for (const char* target : {"PreferencesLines", "ConditionsLines", "NumericField"}) {
        const QString dict = "-dict=" + root.filePath("tests/fuzz/") + target + ".dict";
        // The space after the target name keeps one target's pattern from also matching a longer
        // name that starts the same way.
        const QStringList runs = calls.filter(QRegularExpression(QStringLiteral("^fuzz_") + target + ' '));
        ASSERT_EQ(runs.size(), 1) << target << "\n" << calls.join(u'\n').toStdString();
        // Matching the whole space-separated token checks the exact -dict=path argument rather
        // than a substring of the line.
        EXPECT_TRUE(runs[0].split(u' ').contains(dict)) << runs[0].toStdString();
    }
}

TEST_F(CheckingScript, SanitizerRunStartsTheProgramOffscreenAfterTheTests)
{
    const QStringList calls = Run("sanitize.sh");
    // indexOf gives the first matching line or -1, so the next two checks need a ctest call and a
    // later program_run call.
    const qsizetype tests = calls.indexOf(QRegularExpression("^ctest .*"));
    const qsizetype program = calls.indexOf(QRegularExpression("^program_run .*"));
    ASSERT_GE(tests, 0) << calls.join(u'\n').toStdString();
    ASSERT_GT(program, tests) << calls.join(u'\n').toStdString();
    // All cmake --build lines are joined so the program_run target may appear in any of them.
    EXPECT_TRUE(calls.filter("cmake --build").join(u' ').contains("--target program_run"));
    EXPECT_TRUE(calls.contains("QT_QPA_PLATFORM=offscreen"));
    const QStringList asan = calls.filter(QRegularExpression("^ASAN_OPTIONS="));
    ASSERT_EQ(asan.size(), 1);
    // Our own code keeps the strict string checks; only the one system
    // library is passed over, through the suppression file.
    EXPECT_TRUE(asan[0].contains("strict_string_checks=1"));
    const QString suppressions = root.filePath("scripts/asan-suppressions.txt");
    EXPECT_TRUE(asan[0].contains("suppressions=" + suppressions)) << asan[0].toStdString();
    QStringList rules;
    // Blank lines and lines starting with # are skipped; the remaining trimmed lines must be
    // exactly the one rule.
    for (const QString& line : QString::fromUtf8(ReadAll(suppressions)).split(u'\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            rules << line.trimmed();
    }
    EXPECT_EQ(rules, QStringList{"interceptor_via_lib:libxkbcommon-x11.so"});
    // Not the user's settings.
    EXPECT_FALSE(calls.contains("HOME=" + QDir::homePath()));
}

// The values of a libFuzzer dictionary: one name="value" a line, with \\, \"
// and \xNN escapes, at most 64 bytes each; false when a line is malformed.
bool DictionaryValues(const QString& path, QList<QByteArray>& values)
{
    // ReadAll returns an empty array for a missing or unreadable file, so that fails here like an
    // empty one.
    const QByteArray text = ReadAll(path);
    if (text.isEmpty())
        return false;
    // The name may use letters, digits and underscores; the greedy capture runs from the first
    // quote after = to the quote ending the line, so any quote inside is caught by the loop below.
    static const QRegularExpression entry(QStringLiteral("^[A-Za-z0-9_]+=\"(.*)\"$"));
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch())
            return false;
        const QByteArray quoted = match.captured(1).toUtf8();
        QByteArray value;
        // Escapes are decoded by hand: a bare quote fails, and a backslash must be followed by a
        // backslash, a quote, or x and two more characters; for example \x0a becomes the single
        // byte with value 10.
        for (qsizetype i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == '"')
                return false;
            if (quoted[i] != '\\') {
                value += quoted[i];
                continue;
            }
            if (i + 1 >= quoted.size())
                return false;
            const char next = quoted[++i];
            if (next == '\\' || next == '"') {
                value += next;
            } else if (next == 'x' && i + 2 < quoted.size()) {
                bool ok = false;
                // toInt with base 16 sets ok to false for non-hex digits, and the function then
                // returns false even though a byte was already appended.
                value += char(quoted.mid(i + 1, 2).toInt(&ok, 16));
                if (!ok)
                    return false;
                // Skips past both hex digits, so the loop's ++i lands on the next character after
                // the escape.
                i += 2;
            } else {
                return false;
            }
        }
        // Each decoded value must be between 1 and 64 bytes long.
        if (value.isEmpty() || value.size() > 64)
            return false;
        values << value;
    }
    // A file holding only comments and blank lines yields no values and is treated as malformed.
    return !values.isEmpty();
}

// Every label a writer makes is in its format's dictionary (a long one by
// its start), so the fuzzer builds files of the right shape.
TEST(FuzzDictionaries, HoldTheLabelsOfEachFormat)
{
    const QString folder = kSource + "/tests/fuzz/";
    // Each format pairs its dictionary's base name with the lines its writer produces from a
    // default record.
    const struct {
        const char* name;
        QStringList lines;
    } formats[] = {
        {"PreferencesLines", PreferencesLines(PreferencesRecord())},
        {"ConditionsLines", ConditionsFileLines(ConditionsRecord())},
    };
    for (const auto& format : formats) {
        QList<QByteArray> values;
        ASSERT_TRUE(DictionaryValues(folder + format.name + ".dict", values)) << format.name;
        for (qsizetype i = 0; i < format.lines.size(); ++i) {
            const QString& line = format.lines[i];
            // The title of the conditions is the user's text.
            if (LeadingNumber(line) || (format.lines[0] == "Version" && i == 2))
                continue;
            const QByteArray label = line.toUtf8();
            // A value matches if it equals the whole label or, when it is at least 32 bytes long,
            // is the label's start; a 40-byte label is found through a value holding its first 32
            // bytes.
            const bool found = std::any_of(values.begin(), values.end(), [&](const QByteArray& v) {
                return v == label || (v.size() >= 32 && label.startsWith(v));
            });
            EXPECT_TRUE(found) << format.name << ": " << line.toStdString();
        }
    }
    QList<QByteArray> numeric;
    ASSERT_TRUE(DictionaryValues(folder + "NumericField.dict", numeric));
    // The numeric dictionary must hold both signs, both '.' and ',', and the exponent letter in
    // both cases.
    for (const char* piece : {"+", "-", ".", ",", "e", "E"})
        EXPECT_TRUE(numeric.contains(piece)) << piece;
}

} // namespace
