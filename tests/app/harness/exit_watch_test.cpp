// The exit watch, on a test program whose end never comes and on one that ends as it should.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "run_command.h"

namespace {

// The subject's output and errors, then the status its shell saw ("status=137": killed), or
// nothing when it has not ended within `limit`.
guitest::CommandResult RunSubject(const std::string& arguments, std::chrono::seconds limit) {
  return guitest::RunCommand(
      {"/bin/sh", "-c", EXIT_WATCH_SUBJECT " " + arguments + " 2>&1; echo status=$?"}, limit);
}

TEST(ExitWatch, AProgramThatDoesNotEndAfterItsTestsShowsWhereItWaitsAndIsKilled) {
  const guitest::CommandResult run = RunSubject("hang", std::chrono::seconds(50));
  const std::string& out = run.output;
  EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
  EXPECT_NE(out.find("exit watch: the program has not ended 20 s after its tests ran"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("--- process "), std::string::npos) << out;
  EXPECT_NE(out.find("HangsAtExitWhenAsked"), std::string::npos) << out;
  EXPECT_NE(out.find("status=137"), std::string::npos) << out;
}

// The watcher goes with the program: a run that outlived it would hold the output open until
// the limit, and the command would run into its own time-out here.
TEST(ExitWatch, AProgramThatEndsLeavesNoWatcherBehind) {
  const guitest::CommandResult run = RunSubject("", std::chrono::seconds(15));
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_NE(run.output.find("status=0"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("exit watch"), std::string::npos) << run.output;
}

}  // namespace
