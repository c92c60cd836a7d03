// The pass of pending events that leaves GTK's layout and drawing for later: what it runs, by the
// rank GLib gives each source, and what it leaves pending for a pass that takes everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "pages/gtk_calls.h"

namespace {

// A one-shot source that notes its name when it runs.
struct Noted {
  std::vector<std::string> ran;
  void Add(int priority, const char* name) {
    struct Source {
      Noted* noted;
      std::string name;
    };
    g_idle_add_full(
        priority,
        [](gpointer data) -> gboolean {
          auto* source = static_cast<Source*>(data);
          source->noted->ran.push_back(source->name);
          return G_SOURCE_REMOVE;
        },
        new Source{this, name}, [](gpointer data) { delete static_cast<Source*>(data); });
  }
};

void DispatchEverything() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

TEST(EventsBeforeLayout, RunTheEventsAndTimersAndLeaveTheLayoutAndDrawingPending) {
  DispatchEverything();
  Noted noted;
  noted.Add(G_PRIORITY_DEFAULT, "event");
  noted.Add(G_PRIORITY_HIGH_IDLE, "high idle");
  noted.Add(GTK_PRIORITY_RESIZE - 2, "line layout");
  noted.Add(GTK_PRIORITY_RESIZE, "resize");
  noted.Add(GDK_PRIORITY_REDRAW, "frame");
  noted.Add(G_PRIORITY_DEFAULT_IDLE, "idle");
  g_timeout_add(0, [](gpointer data) -> gboolean {
    static_cast<Noted*>(data)->ran.push_back("timer");
    return G_SOURCE_REMOVE;
  }, &noted);

  DispatchEventsBeforeLayout();
  EXPECT_EQ(noted.ran, (std::vector<std::string>{"event", "timer", "high idle"}));
  // Nothing of the events' ranks is left: another pass runs nothing more.
  DispatchEventsBeforeLayout();
  EXPECT_EQ(noted.ran.size(), 3u);

  DispatchEverything();
  EXPECT_EQ(noted.ran, (std::vector<std::string>{"event", "timer", "high idle", "line layout",
                                                 "resize", "frame", "idle"}));
}

// A source of the events' ranks that becomes ready while the layout is pending still runs.
TEST(EventsBeforeLayout, RunAnEventThatComesWhileTheLayoutIsPending) {
  DispatchEverything();
  Noted noted;
  noted.Add(GTK_PRIORITY_RESIZE - 2, "line layout");
  DispatchEventsBeforeLayout();
  EXPECT_TRUE(noted.ran.empty());
  noted.Add(G_PRIORITY_DEFAULT, "event");
  DispatchEventsBeforeLayout();
  EXPECT_EQ(noted.ran, (std::vector<std::string>{"event"}));
  DispatchEverything();
  EXPECT_EQ(noted.ran, (std::vector<std::string>{"event", "line layout"}));
}

}  // namespace
