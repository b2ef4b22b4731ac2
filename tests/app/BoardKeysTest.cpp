// The commands' keys: one per command, none that a control of the windows already uses.
#include "app/BoardKeys.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

// Goes through kBoardKeys once, collecting keys and commands in sets; insert reports false in
// second for a value already there, which exposes a duplicate.
TEST(BoardKeys, EachCommandHasItsOwnKeyThatNoControlUses)
{
    std::set<std::string_view> keys;
    std::set<BoardCommand> commands;
    for (const BoardKey& k : kBoardKeys) {
        EXPECT_FALSE(keyTakenByControls(k.key)) << k.key;
        EXPECT_TRUE(keys.insert(k.key).second) << "twice: " << k.key;
        EXPECT_TRUE(commands.insert(k.command).second) << k.key;
        EXPECT_FALSE(k.caption.empty()) << k.key;
        // Compares addresses, so boardKey must return the table's own element and the loop must
        // take k by reference.
        EXPECT_EQ(&boardKey(k.command), &k);
    }
    // Relies on TapeStop being the last command and the values running from 0 without gaps.
    EXPECT_EQ(commands.size(), static_cast<size_t>(BoardCommand::TapeStop) + 1);
    EXPECT_EQ(keys.count(kLeaveFullScreenKey), 0u);
}

TEST(BoardKeys, ControlsKeysAreRecognised)
{
    for (const char* key : {"Up", "Shift+Tab", "Return", "Space", "PgDown", "A", "7", "Alt+C", "Ctrl+C", "Esc", "F1"})
        EXPECT_TRUE(keyTakenByControls(key)) << key;
    for (const char* key : {"F9", "Ctrl+2", "F12", "Ctrl+F5"})
        EXPECT_FALSE(keyTakenByControls(key)) << key;
}
