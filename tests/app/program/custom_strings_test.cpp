// The branding file: which lines are keys, what a value keeps, and what the defaults are.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "pages/branding.h"
#include "program/custom_strings.h"
#include "program/quorvel_app.h"
#include "scratch_dir.h"

namespace {

using guitest::ScratchDir;

struct Branding {
  std::string title, company, url, utility;
  // The defaulted comparison lets a whole branding set be compared in one check.
  bool operator==(const Branding&) const = default;
};

Branding Current() {
  return {unitListTitle.utf8_string(), companyName.utf8_string(), companyURL.utf8_string(),
          utilityName.utf8_string()};
}

const Branding defaults = {"  Client Bridge List", "Stelvan Corporation",
                           "http://www.stelvan.example/", "Configuration Utility"};

class CustomStrings : public testing::Test {
 protected:
  // The branding strings are globals that outlive a test, so they are reset both before and after
  // each one.
  void SetUp() override { Restore(defaults); }
  void TearDown() override { Restore(defaults); }
  static void Restore(const Branding& b) {
    unitListTitle = wxString::FromUTF8(b.title);
    companyName = wxString::FromUTF8(b.company);
    companyURL = wxString::FromUTF8(b.url);
    utilityName = wxString::FromUTF8(b.utility);
  }
  Branding Apply(const std::string& file_text) {
    // Writes custom.txt into the scratch directory and applies that path; the result is read back
    // from the globals.
    ApplyCustomStrings(dir_.Write("custom.txt", file_text).c_str());
    return Current();
  }
  ScratchDir dir_;
};

TEST_F(CustomStrings, DefaultsHoldWithoutAFile) {
  EXPECT_EQ(Current(), defaults);
  // A file that does not exist leaves all four strings at their defaults.
  ApplyCustomStrings((dir_.Path() / "missing.txt").c_str());
  EXPECT_EQ(Current(), defaults);
  EXPECT_EQ(DefaultConfigFileName, "ZRB_Config.cfg");
  EXPECT_EQ(DefaultRmuFileName, "ZRB.rmu");
}

struct FileCase {
  const char* name;
  std::string text;
  Branding expected;
};

class CustomStringFiles : public CustomStrings, public testing::WithParamInterface<FileCase> {};

TEST_P(CustomStringFiles, Apply) { EXPECT_EQ(Apply(GetParam().text), GetParam().expected); }

Branding With(std::string Branding::*field, std::string value) {
  // Copies the defaults and replaces one field through the pointer to member.
  Branding b = defaults;
  b.*field = std::move(value);
  return b;
}

// A key counts only when its line matches exactly, with no case change, blank or carriage return.
// The line after a key is its value even when that line is itself a key, and a key on the last
// line sets an empty value. A value keeps its blanks and carriage return. Bytes that are not valid
// UTF-8 are read one by one as Latin-1, so "\xed\xa0\x80" becomes "í" followed by two further
// characters.
INSTANTIATE_TEST_SUITE_P(
    Lines, CustomStringFiles,
    testing::Values(
        FileCase{"AllFourKeys", "LIST TITLE\nT\nCOMPANY NAME\nC\nURL\nU\nUTILITY NAME\nN\n",
                 {"T", "C", "U", "N"}},
        FileCase{"UrlFollowedByEmptyLineIsEmpty", "URL\n\nLIST TITLE\nT\n",
                 {"T", defaults.company, "", defaults.utility}},
        FileCase{"LowerCaseKeyIsNoKey", "url\nhttp://a\n", defaults},
        FileCase{"KeyWithTrailingBlankIsNoKey", "URL \nhttp://a\n", defaults},
        FileCase{"KeyWithCarriageReturnIsNoKey", "URL\r\nhttp://a\r\n", defaults},
        FileCase{"KeyWithLeadingBlankIsNoKey", " URL\nhttp://a\n", defaults},
        FileCase{"ValueLineIsNeverAKey", "COMPANY NAME\nCOMPANY NAME\nURL\nhttp://a\n",
                 {defaults.title, "COMPANY NAME", "http://a", defaults.utility}},
        FileCase{"LaterKeyWins", "LIST TITLE\nfirst\nLIST TITLE\nsecond\n",
                 With(&Branding::title, "second")},
        FileCase{"KeyOnLastLineWithNewlineSetsEmpty", "UTILITY NAME\n",
                 With(&Branding::utility, "")},
        FileCase{"KeyOnLastLineWithoutNewlineSetsEmpty", "LIST TITLE\nT\nUTILITY NAME",
                 {"T", defaults.company, defaults.url, ""}},
        FileCase{"ValueWithoutNewlineAtEnd", "URL\nhttp://end", With(&Branding::url, "http://end")},
        FileCase{"ValueKeepsBlanksAndCarriageReturn", "LIST TITLE\n  My List \r\n",
                 With(&Branding::title, "  My List \r")},
        FileCase{"OtherLinesIgnored", "# branding\n\nLIST TITLE\nT\nrandom\n",
                 With(&Branding::title, "T")},
        FileCase{"LatinOneBytesKept", "COMPANY NAME\nSoci\xe9t\xe9\n",
                 With(&Branding::company, "Soci\xc3\xa9t\xc3\xa9")},
        FileCase{"Utf8Kept", "COMPANY NAME\nSoci\xc3\xa9t\xc3\xa9\n",
                 With(&Branding::company, "Soci\xc3\xa9t\xc3\xa9")},
        FileCase{"EncodedSurrogateIsNotUtf8", "COMPANY NAME\nBay \xed\xa0\x80\n",
                 With(&Branding::company, "Bay \xc3\xad\xc2\xa0\xc2\x80")}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

struct LengthCase {
  std::size_t value_length;
  std::size_t kept;
};

class CustomStringLengths : public CustomStrings, public testing::WithParamInterface<LengthCase> {};

// The line after a long value is read as a possible key again, whatever the value's length.
TEST_P(CustomStringLengths, ValueKeepsAtMost499AndTheNextLineIsAKey) {
  // For example, with 600 'v' characters the title keeps 499. The UTILITY NAME line that follows
  // is still read as a key, so the extra 101 characters do not spill into the next line.
  const std::string value(GetParam().value_length, 'v');
  const Branding got = Apply("LIST TITLE\n" + value + "\nUTILITY NAME\nnext\n");
  EXPECT_EQ(got.title, std::string(GetParam().kept, 'v'));
  EXPECT_EQ(got.utility, "next");
}

INSTANTIATE_TEST_SUITE_P(Lines, CustomStringLengths,
                         testing::Values(LengthCase{498, 498}, LengthCase{499, 499},
                                         LengthCase{500, 499}, LengthCase{600, 499},
                                         LengthCase{5000, 499}));

TEST_F(CustomStrings, LongLineBeforeAKeyLineDoesNotHideIt) {
  // A 700-character line is skipped whole, so the URL key on the next line still applies.
  EXPECT_EQ(Apply(std::string(700, 'x') + "\nURL\nhttp://a\n"), With(&Branding::url, "http://a"));
}

// Start-up must not wait for a writer that never comes, nor read an endless device.
TEST_F(CustomStrings, APipeOrADeviceIsNotReadAndChangesNothing) {
  const std::string pipe = (dir_.Path() / "pipe.txt").string();
  // The FIFO has no writer; it must be skipped, not opened for a read that would wait.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ApplyCustomStrings(pipe.c_str());
  EXPECT_EQ(Current(), defaults);
  const std::string endless = (dir_.Path() / "endless.txt").string();
  // A link to /dev/zero is an endless device, which must not be read.
  ASSERT_EQ(symlink("/dev/zero", endless.c_str()), 0);
  ApplyCustomStrings(endless.c_str());
  EXPECT_EQ(Current(), defaults);
}

TEST_F(CustomStrings, NothingPastTheReadingBoundCounts) {
  const std::string within = "URL\nwithin\n";
  // Newline filler sizes the file so that "within" ends exactly at kLargestCustomFile bytes. The
  // COMPANY NAME key beyond that bound is never applied.
  const std::string filler(kLargestCustomFile - within.size(), '\n');
  EXPECT_EQ(Apply(filler + within + "COMPANY NAME\nbeyond\n"), With(&Branding::url, "within"));
}

TEST_F(CustomStrings, ScanReadsCustomTxtInTheWorkingDirectory) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  cwd.Write("custom.txt", "LIST TITLE\nFrom cwd\n");
  // The scan takes custom.txt from the current working directory, here the entered scratch
  // directory.
  QuorvelApp::ScanCustomStrings();
  EXPECT_EQ(Current(), With(&Branding::title, "From cwd"));
}

}  // namespace
