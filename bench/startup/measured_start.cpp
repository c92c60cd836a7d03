// One measured start: spawn, read the report line, reap with wait4 for the peak memory.
#include "measured_start.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

extern char** environ;

StartMeasure MeasureStart(const std::string& self, const std::string& role) {
  StartMeasure measure;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    measure.failure = "pipe";
    return measure;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>(role.c_str()),
                             nullptr};
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    measure.failure = "spawn";
    return measure;
  }
  std::FILE* report = fdopen(out[0], "r");
  char line[64] = {};
  const bool reported = report && std::fgets(line, sizeof line, report) != nullptr;
  const auto shown = std::chrono::steady_clock::now();
  if (report) std::fclose(report);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  measure.peak_rss_kib = usage.ru_maxrss;
  measure.seconds_to_shown = std::chrono::duration<double>(shown - started).count();
  if (!reported || std::sscanf(line, "shown %d", &measure.rows) != 1) {
    measure.failure = "the " + role + " probe reported nothing (status " + std::to_string(status) + ")";
    return measure;
  }
  measure.ok = true;
  return measure;
}
