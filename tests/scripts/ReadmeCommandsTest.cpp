#include "ScriptFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// run.sh from a copy of the scripts, with a cmake that only writes down how
// it was called, every package reported as installed, and an application
// that only says it started.
TEST(ReadmeCommands, RunBuildsTheApplicationAloneThenStartsIt)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString log = root.filePath(QStringLiteral("calls.log"));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("scripts")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("build/src")));
    for (const char* script : {"run.sh", "common.sh"}) {
        const QString from = QStringLiteral(ORBIVELLE_SOURCE_DIR "/scripts/") + QLatin1String(script);
        ASSERT_TRUE(QFile::copy(from, root.filePath(QStringLiteral("scripts/") + QLatin1String(script))));
    }
    const QByteArray logPath = log.toUtf8();
    ASSERT_TRUE(WriteScript(root.filePath(QStringLiteral("bin/cmake")),
                            "#!/bin/sh\necho \"cmake $*\" >> '" + logPath + "'\n"));
    ASSERT_TRUE(WriteScript(root.filePath(QStringLiteral("bin/dpkg-query")),
                            "#!/bin/sh\necho 'install ok installed'\n"));
    ASSERT_TRUE(WriteScript(root.filePath(QStringLiteral("build/src/orbivelle")),
                            "#!/bin/sh\necho started >> '" + logPath + "'\n"));

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), root.filePath(QStringLiteral("bin")) + u':' + env.value("PATH"));
    run.setProcessEnvironment(env);
    run.start(QStringLiteral("bash"), {root.filePath(QStringLiteral("scripts/run.sh"))});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    const QStringList calls = QString::fromUtf8(ReadAll(log)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(calls.size(), 3) << calls.join(u'\n').toStdString();
    EXPECT_TRUE(calls[0].startsWith(QStringLiteral("cmake -S "))) << calls[0].toStdString();
    EXPECT_TRUE(calls[1].startsWith(QStringLiteral("cmake --build "))) << calls[1].toStdString();
    EXPECT_TRUE(calls[1].endsWith(QStringLiteral(" --target orbivelle"))) << calls[1].toStdString();
    EXPECT_EQ(calls[2], QStringLiteral("started"));
}

// The README's example of one test run alone, run as written from the build
// folder: it must run a test, not pass on a filter that matches none.
TEST(ReadmeCommands, SingleTestExampleRunsATest)
{
    const QString readme = QString::fromUtf8(ReadAll(QStringLiteral(ORBIVELLE_SOURCE_DIR "/README.md")));
    static const QRegularExpression example(QStringLiteral(
        "^ {4}QT_QPA_PLATFORM=offscreen build/(tests/\\S+) --gtest_filter='([^']+)'$"),
        QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator examples = example.globalMatch(readme);
    ASSERT_TRUE(examples.hasNext()) << "the README shows no single-test command";
    while (examples.hasNext()) {
        const QRegularExpressionMatch match = examples.next();
        const QString program = QStringLiteral(ORBIVELLE_BINARY_DIR "/") + match.captured(1);
        const QString filter = match.captured(2);
        SCOPED_TRACE(match.captured(0).toStdString());
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(env);
        run.start(program, {QStringLiteral("--gtest_filter=") + filter});
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString output = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        static const QRegularExpression passed(QStringLiteral("^\\[  PASSED  \\] (\\d+) tests?\\.$"),
                                               QRegularExpression::MultilineOption);
        const QRegularExpressionMatch count = passed.match(output);
        ASSERT_TRUE(count.hasMatch()) << output.toStdString();
        EXPECT_GE(count.captured(1).toInt(), 1) << "the filter matches no test";
    }
}

// Every name CTest lists is made of words: no printed parameter value, whose
// raw bytes change from build to build, and no bare case number.
TEST(ReadmeCommands, TestNamesAreStableWords)
{
    QProcess list;
    list.start(QStringLiteral(ORBIVELLE_CTEST), {QStringLiteral("-N"), QStringLiteral("--test-dir"),
                                                 QStringLiteral(ORBIVELLE_BINARY_DIR)});
    ASSERT_TRUE(list.waitForFinished(120000));
    ASSERT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
    static const QRegularExpression entry(QStringLiteral("^\\s*Test\\s+#\\d+: (.*)$"));
    // A word has a letter: a bare number is an index, which says nothing of
    // the case and moves when a case is added.
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_]*[A-Za-z][A-Za-z0-9_]*$"));
    int names = 0;
    for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch())
            continue;
        ++names;
        const QString name = match.captured(1);
        // "Instance/Suite.Test/Case": every piece a word.
        for (const QString& piece : name.split(QRegularExpression(QStringLiteral("[/.]"))))
            EXPECT_TRUE(word.match(piece).hasMatch()) << name.toStdString();
    }
    EXPECT_GT(names, 100);
}

// CTest runs the suites, one entry each: every suite a test program lists
// is run by exactly one entry, with its program, under <folder>.<suite>.
TEST(ReadmeCommands, EverySuiteOfEveryProgramHasOneEntry)
{
    QProcess list;
    list.start(QStringLiteral(ORBIVELLE_CTEST), {QStringLiteral("-N"), QStringLiteral("--show-only=json-v1"),
                                                 QStringLiteral("--test-dir"), QStringLiteral(ORBIVELLE_BINARY_DIR)});
    ASSERT_TRUE(list.waitForFinished(120000));
    ASSERT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
    // program -> the suites its entries run
    std::map<QString, QStringList> entries;
    for (const QJsonValue& test : QJsonDocument::fromJson(list.readAllStandardOutput())["tests"].toArray()) {
        const QJsonArray command = test["command"].toArray();
        ASSERT_EQ(command.size(), 2) << test["name"].toString().toStdString();
        const QString program = command[0].toString();
        const QString filter = command[1].toString();
        ASSERT_TRUE(filter.startsWith(QStringLiteral("--gtest_filter=")) && filter.endsWith(QStringLiteral(".*")))
            << filter.toStdString();
        const QString suite = filter.mid(15).chopped(2);
        const QString folder = QFileInfo(program).fileName().mid(5); // test_<folder>
        EXPECT_EQ(test["name"].toString(), folder + u'.' + suite);
        entries[program] << suite;
    }
    ASSERT_GE(entries.size(), 10u);
    for (auto& [program, suites] : entries) {
        QProcess tests;
        tests.start(program, {QStringLiteral("--gtest_list_tests")});
        ASSERT_TRUE(tests.waitForFinished(120000));
        QStringList listed;
        for (const QString& line : QString::fromUtf8(tests.readAllStandardOutput()).split(u'\n')) {
            // "Suite." and maybe "  # TypeParam = ..."; its tests are indented.
            if (!line.isEmpty() && !line.startsWith(u' '))
                listed << line.section(QStringLiteral("  #"), 0, 0).trimmed().chopped(1);
        }
        suites.sort();
        listed.sort();
        EXPECT_EQ(suites, listed) << program.toStdString();
    }
}

} // namespace
