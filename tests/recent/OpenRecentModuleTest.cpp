/*
 * Checks the recent-files list through its public fields. Each AddRecent appends a path and its
 * short display name. A path added again trades places with the newest entry and sets Swapped, and
 * the list keeps at most 15 entries by dropping the oldest. The fixture's Add feeds paths one at a
 * time, oldest first, so each test sees the state that a run of single additions leaves.
 * DeleteRecent, InitRecents and ReplaceRecents are checked for the counts they leave, the default
 * index, and which signals fire in which order.
 */
#include "recent/OpenRecentModule_200.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class RecentListTest : public ::testing::Test {
protected:
    OpenRecentModule_200 list;

    // Paths are added in the order given, so the last one ends up newest, at the end of
    // FilePathName, as the sixteen-path test shows with /f16 last.
    void Add(const QStringList& paths)
    {
        for (const QString& path : paths)
            list.AddRecent(path);
    }
};

TEST_F(RecentListTest, FirstPathIsAddedAsTheOnlyEntry)
{
    QSignalSpy changed(&list, &OpenRecentModule_200::listChanged);
    list.AddRecent("/home/ann/Inits/Lagrange.txt");
    EXPECT_EQ(list.FilePathName, QStringList{"/home/ann/Inits/Lagrange.txt"});
    // The display name keeps only the last folder and the file name, the same rule DisplayName is
    // checked for further down.
    EXPECT_EQ(list.FileSurName, QStringList{"Inits/Lagrange.txt"});
    EXPECT_EQ(list.NbrRecents, 1);
    EXPECT_FALSE(list.Swapped);
    // A single addition emits listChanged exactly once.
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(RecentListTest, ReaddingAnOlderPathExchangesItWithTheNewest)
{
    Add({"A", "B", "C", "D"});
    // B sits at index 1; instead of everything shifting, B trades places with D at the end, so C
    // stays put and the count stays 4.
    list.AddRecent("B");
    EXPECT_EQ(list.FilePathName, (QStringList{"A", "D", "C", "B"}));
    EXPECT_EQ(list.FileSurName, (QStringList{"A", "D", "C", "B"}));
    EXPECT_TRUE(list.Swapped);
    EXPECT_EQ(list.NbrRecents, 4);
}

TEST_F(RecentListTest, SixteenthPathDropsTheOldest)
{
    for (int i = 1; i <= 16; ++i)
        list.AddRecent(QString("/f%1").arg(i));
    // Sixteen additions against a cap of 15: /f1 is dropped from the front and every other entry
    // moves up one place.
    EXPECT_EQ(list.NbrRecents, 15);
    EXPECT_EQ(list.FilePathName.first(), "/f2");
    EXPECT_EQ(list.FilePathName.last(), "/f16");
}

TEST_F(RecentListTest, StoredRepeatsCollapseAsWhenTheyWereAdded)
{
    Add({"A", "B", "A"});
    // A, B, A gives B, A because the second A trades places with B, the newest; after InitRecents,
    // A, B, C, A gives C, B, A because A trades places with C.
    EXPECT_EQ(list.FilePathName, (QStringList{"B", "A"}));
    list.InitRecents();
    Add({"A", "B", "C", "A"});
    EXPECT_EQ(list.FilePathName, (QStringList{"C", "B", "A"}));
}

TEST_F(RecentListTest, DeleteForgetsOnlyAListedPath)
{
    Add({"A", "B", "C"});
    QStringList order;
    QObject::connect(&list, &OpenRecentModule_200::listChanged, [&] { order << "changed"; });
    QObject::connect(&list, &OpenRecentModule_200::checkMarksCleared, [&] { order << "unchecked"; });
    // A path that is not listed changes nothing and emits neither signal, so order stays empty.
    list.DeleteRecent("X");
    EXPECT_TRUE(order.isEmpty());
    list.DeleteRecent("B");
    EXPECT_EQ(list.FilePathName, (QStringList{"A", "C"}));
    EXPECT_EQ(list.FileSurName.size(), 2);
    EXPECT_EQ(list.NbrRecents, 2);
    // The marks go after the rebuild, which would have marked the top item.
    EXPECT_EQ(order, (QStringList{"changed", "unchecked"}));
}

TEST_F(RecentListTest, InitEmptiesAndResetsTheDefaultIndexButNotSwapped)
{
    // Adding the only entry again still sets Swapped, and InitRecents leaves that flag as it was
    // while clearing the list and the index.
    Add({"A", "A"});
    list.IndexDefaultRecent = 0;
    list.InitRecents();
    EXPECT_EQ(list.NbrRecents, 0);
    EXPECT_TRUE(list.FilePathName.isEmpty());
    EXPECT_EQ(list.IndexDefaultRecent, -1);
    EXPECT_TRUE(list.Swapped);
}

TEST(RecentDisplayName, FolderAndFileName)
{
    EXPECT_EQ(OpenRecentModule_200::DisplayName("/data/Inits/Lagrange.txt"), "Inits/Lagrange.txt");
    EXPECT_EQ(OpenRecentModule_200::DisplayName("Lagrange.txt"), "Lagrange.txt");
    // An empty path gives an empty name, and a path ending in a slash keeps that slash after its
    // last folder.
    EXPECT_EQ(OpenRecentModule_200::DisplayName(""), "");
    EXPECT_EQ(OpenRecentModule_200::DisplayName("/data/Inits/"), "Inits/");
}

} // namespace

namespace {

TEST_F(RecentListTest, ReplacingGivesTheListOfAddingInTurnWithOneChange)
{
    QStringList paths;
    // The pairs of k%3 and k%17 are all different for k below 51, so these 40 paths are distinct
    // and the 15-entry cap drops the older ones.
    for (int k = 0; k < 40; ++k)
        paths << QStringLiteral("/data/set%1/F%2.txt").arg(k % 3).arg(k % 17);
    paths << "/data/set0/F0.txt"; // listed already: exchanged with the newest

    OpenRecentModule_200 oneByOne;
    for (const QString& path : paths)
        oneByOne.AddRecent(path);

    // The earlier path and the default index of 3 show that ReplaceRecents discards both: the old
    // path is gone and the index returns to -1.
    list.AddRecent("/old/one.txt");
    list.IndexDefaultRecent = 3;
    QSignalSpy changed(&list, &OpenRecentModule_200::listChanged);
    list.ReplaceRecents(paths);
    // The whole replacement emits listChanged once, not once per path.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(list.FilePathName, oneByOne.FilePathName);
    EXPECT_EQ(list.FileSurName, oneByOne.FileSurName);
    EXPECT_EQ(list.NbrRecents, 15);
    EXPECT_EQ(list.Swapped, oneByOne.Swapped);
    EXPECT_EQ(list.IndexDefaultRecent, -1);
}

} // namespace
