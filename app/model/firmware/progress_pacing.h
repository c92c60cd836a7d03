// Which progress lines of a firmware update go into the log, when the update lets the toolkit
// process the pending events, and when it lets it lay out and draw as well.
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
// device milliseconds.
class ProgressPacing {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kEventInterval{20};

  // What the update does for one record or code block.
  struct Step {
    bool write_line = false;
    bool process_events = false;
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
};

// The toolkit's layout and drawing cost a pass many times what its events cost, and a screen shows
// no more of a line that several records a millisecond change: a pass of the update lets them
// run only when it is the update's first or kEventInterval has passed since the last pass that
// did. The windows are then drawn about as often as a screen shows them, whether the records are
// fast or each takes a real device milliseconds.
class DrawingPacing {
 public:
  using Clock = ProgressPacing::Clock;

  explicit DrawingPacing(std::function<Clock::time_point()> now = Clock::now);

  // Whether the pass about to run lets the layout and drawing run; one that does starts the
  // interval again.
  bool Due();

 private:
  std::function<Clock::time_point()> now_;
  std::optional<Clock::time_point> last_drawn_;
};
