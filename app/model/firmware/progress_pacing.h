// Which progress lines of a firmware update go into the log, and when the update lets the toolkit
// process the pending events.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// A large component's records share each percent by tens or hundreds, and a progress line that reads
// as the log already shows it changes nothing on the screen: such a line is not written, and
// costs no pass of the toolkit's events either. Events are processed after every line written
// and, between two, once kEventInterval has passed since they were last processed, so that the
// windows are still drawn about as often as a screen shows them when each record takes a real
// device milliseconds. The toolkit's layout and drawing, which cost a pass many times what the
// events cost, wait for the first pass once kEventInterval has passed since they were last let
// run: a screen shows no more of a line that several records a millisecond change, and the
// windows are drawn about as often as a screen shows them either way.
class ProgressPacing {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kEventInterval{20};

  // What the update does for one record or code block.
  struct Step {
    bool write_line = false;
    bool process_events = false;
    // The pass lets the layout and drawing run as well; only when it processes events.
    bool draw = false;
  };

  // The progress of one component or QD image, the log showing `line` as the line that its
  // first percent writes over; that first percent is written whatever it reads. `now` tells the
  // time: the update gives the steady clock, a test a clock of its own.
  explicit ProgressPacing(std::string line, std::function<Clock::time_point()> now = Clock::now);

  // The step for a record or block whose progress line, once written, reads `line`.
  Step Next(std::string line);
  // The progress line as the log shows it.
  const std::string& Line() const { return line_; }

 private:
  std::string line_;
  std::function<Clock::time_point()> now_;
  bool first_ = true;
  Clock::time_point last_processed_{};
  std::optional<Clock::time_point> last_drawn_;
};
