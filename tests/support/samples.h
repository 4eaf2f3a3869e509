#pragma once
// The sample captions of the demo's form (demo/f_main.yaml), written once for the tests, the
// tools, the benchmarks and the fuzz seeds. fuzz/seeds.py reads the string literals of this
// file: keep every sample a plain literal (adjacent literals join), a list one literal per item.

#include <string>
#include <vector>

namespace decor::samples {

// Sample A, lblTest's caption lines (and the memo's): both kinds of anchor and a parameter.
inline const std::vector<std::string> Anchors = {
    "<B>DecorLabel support also anchor and parameter tags:</B>",
    "<COLOR=Maroon>User defined link:</COLOR> Click to <A Name=detail>details and "
    "settings</A> for more information.",
    "<COLOR=Maroon>Web link:</COLOR> More info on <A "
    "HREF=https://www.example.com/decorlabel/>my web pages</A>; <COLOR=Maroon>File "
    "link:</COLOR> More info in <A HREF=file:test.txt>readme file</A>",
    "This is the last line and has parameter p1: <VAR>p1</VAR>.",
};

// Sample B, lblFont's caption lines: sizes, styles and colours.
inline const std::vector<std::string> Formats = {
    "<BIG><U>DecorLabel</U> can show one caption with more format:</BIG>",
    "<B>Bold</B>; <I>Italic</I>; <U>Underline</U>; or combination, i.e. <B><U>Bold "
    "Underline</B></U>",
    "and in any color, i.e. <B><Color=Red>Red; <Color=Blue>Blue; <COLOR=Yellow>Yellow</B>",
};

// Sample C, DecorLabel5's caption lines: a heading and one long line of mixed formats that
// wraps (the same sentence three times).
inline const std::vector<std::string> Info = {
    "Informative label with Info Background and word wrapping",
    "Any normal text <B>Any bold text</B> <U>Any underline text</U> <Color=Maroon>Any colored "
    "text</Color> <A NAME=Link>Any hypertext link</A> "
    "Any normal text <B>Any bold text</B> <U>Any underline text</U> <Color=Maroon>Any colored "
    "text</Color> <A NAME=Link>Any hypertext link</A> "
    "Any normal text <B>Any bold text</B> <U>Any underline text</U> <Color=Maroon>Any colored "
    "text</Color> <A NAME=Link>Any hypertext link</A>",
};

// Sample D, the items of combo box cb1, formatted texts in a list. cb2 holds the same items
// with items 4 and 6 ending in "; " as well (ComboItemsWithSeparators).
inline const std::vector<std::string> ComboItems = {
    "Short line without formatting",
    "Short line with <B>HTML</B> formatting",
    "Long line without formatting; Long line without formatting; Long line without formatting; ",
    "Long line with <U>HTML</U> formatting; Long line with <U>HTML</U> formatting; Long line "
    "with <U>HTML</U> formatting",
    "Very long line without formating; Very long line without formating; Very long line without "
    "formating; Very long line without formating; Very long line without formating; Very long "
    "line without formating; ",
    "Very long line with <B>HTML formating</B>; Very long line with <B>HTML formating</B>; Very "
    "long line with <B>HTML formating</B>; Very long line with <B>HTML formating</B>; Very long "
    "line with <B>HTML formating</B>; Very long line with <B>HTML formating</B>",
    "Very long line <B>with HTML formating and line break</B>;<BR>Very long line <U>with "
    "formating and line break</U>; Very long line <Color=Red>with formating and line "
    "break<Color=Black>;<BR>Very long line <I>with formating and line break</I>;<BR>Very long "
    "line <B>with formating and line break</B>;<BR>",
};

inline std::vector<std::string> ComboItemsWithSeparators() {
  std::vector<std::string> Items = ComboItems;
  Items[3] += "; ";
  Items[5] += "; ";
  return Items;
}

// Sample E, DecorLabel1's caption, cut with an ellipsis at the end.
inline const std::string EndEllipsis =
    "Decor label with ShowBeveled and EllipsisType set to end; Decor label with ShowBeveled and "
    "EllipsisType set to end; Decor label with ShowBeveled and EllipsisType set to end";

// Sample F, DecorLabel2's caption, a 100-character path shortened in its middle.
inline const std::string Path =
    "C:\\Program Files\\Decor Software\\Label Sample\\Formatted Text\\Demo Program\\Win32\\Release"
    "\\LabelDemo.exe";

}  // namespace decor::samples
