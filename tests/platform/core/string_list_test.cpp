/*
 * Checks a string list as a plain list, as a sorted one and as a holder of name=value lines.
 */
#include "platform/core/error.h"
#include "platform/core/string_list.h"
#include "support/test.h"

using platform::StringList;
using testing::ElementsAre;

TEST(StringList, FindsWithoutCaseUnlessToldOtherwise)
{
    StringList list;
    list.add("Żuraw", 7);
    list.insert(0, "beam");
    // With two items, 3 is no valid place; this call and the removal of -1 are ignored without an
    // error.
    list.insert(3, "out of range");
    list.remove(-1);

    EXPECT_THAT(list.strings(), ElementsAre("beam", "Żuraw"));
    EXPECT_EQ(list.tag(list.indexOf(u"żURAW")), 7);
    list.setCaseSensitive(true);
    EXPECT_EQ(list.indexOf(u"żURAW"), -1);
}

TEST(StringList, SortedListKeepsAlphabeticalOrderAndItsDuplicatesRule)
{
    StringList list;
    list.setStrings({"Zebra", "ćma"});
    list.setSorted(true);
    // Sorting overrides the requested place: "dom" lands at 1, between "ćma" and "Zebra".
    list.insert(0, "dom");
    // By default a duplicate, compared without case, is not added; the index of the existing item
    // comes back.
    EXPECT_EQ(list.add("DOM"), 1);
    EXPECT_THAT(list.strings(), ElementsAre("ćma", "dom", "Zebra"));

    list.setDuplicates(platform::Duplicates::Error);
    EXPECT_THROW(list.add("DOM"), platform::Error);
    list.setDuplicates(platform::Duplicates::Accept);
    // Now accepted, it goes after its equal.
    EXPECT_EQ(list.add("DOM"), 2);
}

TEST(StringList, HoldsPairsAndLines)
{
    StringList list;
    // "\r\n" is one break and the lone "\r" another, which makes the empty third line.
    list.setText(u"ab=1\na=x=y\r\n\rplain\n");
    EXPECT_THAT(list.strings(), ElementsAre("ab=1", "a=x=y", "", "plain"));
    EXPECT_EQ(list.value(u"A"), "x=y");
    EXPECT_EQ(list.nameAt(3), "");

    list.setValue("a", "2");
    // An empty value removes the line, and a new name is appended at the end.
    list.setValue("ab", "");
    list.setValue("c", "3");
    // Assigning a list to itself must not empty it.
    list.assign(list);
    EXPECT_EQ(list.text(), "a=2\r\n\r\nplain\r\nc=3\r\n");
}
