// How the message log window is drawn while its log changes: no erase step of its own, and the
// same picture as the toolkit's default drawing with its erase step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "gui_harness.h"
#include "log_owner_window.h"

namespace {

using guitest::ProcessEventsUntil;

// The window as the toolkit draws it on the screen, into a picture of its size.
std::vector<unsigned char> Picture(wxWindow& window) {
  GtkWidget* widget = window.GetHandle();
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> picture(data, data + cairo_image_surface_get_stride(surface) * height);
  cairo_surface_destroy(surface);
  return picture;
}

// A blinking cursor would differ from one picture to the next.
class SteadyCursor {
 public:
  SteadyCursor() {
    g_object_get(gtk_settings_get_default(), "gtk-cursor-blink", &blinked_, nullptr);
    g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", FALSE, nullptr);
  }
  ~SteadyCursor() {
    g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", blinked_, nullptr);
  }
  SteadyCursor(const SteadyCursor&) = delete;
  SteadyCursor& operator=(const SteadyCursor&) = delete;

 private:
  gboolean blinked_ = TRUE;
};

class LogViewerDrawingTest : public testing::Test {
 protected:
  LogViewerDrawingTest() : owner_(new guitest::LogOwnerWindow(0, "Loading bay")),
                           log_(owner_->Log()) {}

  guitest::LogOwnerWindow* owner_;
  guitest::CountingLogViewer& log_;
};

// A firmware update's progress line changes many times a second: each frame it is drawn in
// builds no drawing context for an erase step that nothing takes.
TEST_F(LogViewerDrawingTest, AChangingProgressLineIsDrawnWithoutAnEraseStep) {
  int erased = 0, painted = 0;
  log_.Bind(wxEVT_ERASE_BACKGROUND, [&](wxEraseEvent& event) {
    ++erased;
    event.Skip();
  });
  log_.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
    ++painted;
    event.Skip();
  });
  log_.SetLog("Sending Component to Unit...\nPercent Loaded :   ", true);
  ASSERT_TRUE(ProcessEventsUntil([&] { return painted > 0; })) << "never drawn";
  for (const char* percent : {" 1", " 2", " 3"}) {
    const int before = painted;
    log_.Backspace(2);
    log_.AppendText(percent, true);
    ASSERT_TRUE(ProcessEventsUntil([&] { return painted > before; })) << percent;
  }
  EXPECT_EQ(erased, 0);
}

TEST_F(LogViewerDrawingTest, ItsPictureIsTheToolkitsDefaultDrawingWithItsEraseStep) {
  const SteadyCursor steady;
  log_.SetLog("Sending Component to Unit...\nPercent Loaded :  7", true);
  ASSERT_TRUE(ProcessEventsUntil([&] { return log_.IsShownOnScreen(); }));
  const std::vector<unsigned char> as_built = Picture(log_);
  log_.SetBackgroundStyle(wxBG_STYLE_ERASE);
  const std::vector<unsigned char> with_erase = Picture(log_);
  ASSERT_FALSE(as_built.empty());
  EXPECT_TRUE(as_built == with_erase) << "the pictures differ";
}

}  // namespace
