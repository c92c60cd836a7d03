// The harness's test application, main body, assertion handler and dialog expectations.
#include "gui_harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

#include <glib.h>
#include <gtk/gtk.h>

#include "exit_watch.h"
#include "guard.h"
#include "program/quorvel_app.h"
#include "windows/pending_events.h"
#include "windows/program_exit.h"

namespace guitest {
namespace {

EventPassWatch* pass_watch = nullptr;

// Far more than a program's teardown takes after its tests, under the sanitizers on two busy
// cores too, and well inside the shortest time-out CTest gives a test.
constexpr std::chrono::seconds kExitLimit{20};

// Every test, then the watch over the program's own end, whatever ends it.
int RunAllTests() {
  const int status = RUN_ALL_TESTS();
  WatchTheExit(kExitLimit);
  return status;
}

// The product's application class with a start-up that does nothing: each test builds what it
// needs, and the tests that check start-up call QuorvelApp::OnInit themselves.
class GuiTestApp : public QuorvelApp {
 public:
  bool OnInit() override { return true; }
  // The toolkit hands what an event handler threw here; an unexpected dialog was reported where it
  // was shown and has ended the handler, so events go on. Anything else goes the toolkit's way.
  bool OnExceptionInMainLoop() override {
    try {
      throw;
    } catch (const UnexpectedDialog&) {
      return true;
    }
  }
};

wxAppConsole* CreateGuiTestApp() {
  wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "GUI tests");
  return new GuiTestApp;
}

std::optional<int> exit_status;

void RecordExit(int status) { exit_status = status; }

void FailOnAssertion(const wxString& file, int line, const wxString& function,
                     const wxString& condition, const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str(), line)
      << "toolkit assertion \"" << condition.utf8_string() << "\" in " << function.utf8_string()
      << ": " << message.utf8_string();
}

wxString Describe(wxDialog* dialog) {
  if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
    return "message box \"" + box->GetCaption() + "\": \"" + box->GetMessage() + "\"";
  return "dialog \"" + dialog->GetTitle() + "\"";
}

// The message box that PressEnterInMessageBox lets show itself, while it waits for it.
struct BoxShownForReal {
  wxString caption;
  wxString message;
  bool shown = false;
};
BoxShownForReal* box_shown_for_real = nullptr;

// Dialogs shown outside any wxTEST_DIALOG: a failure, and dismissed, except the one message box
// that a test lets show itself.
class RefuseUnexpectedDialogs : public wxModalDialogHook {
 protected:
  int Enter(wxDialog* dialog) override {
    auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    if (box && box_shown_for_real && !box_shown_for_real->shown) {
      box_shown_for_real->shown = true;
      EXPECT_EQ(box->GetCaption().utf8_string(), box_shown_for_real->caption.utf8_string());
      EXPECT_EQ(box->GetMessage().utf8_string(), box_shown_for_real->message.utf8_string());
      return wxID_NONE;
    }
    const std::string described = "unexpected " + Describe(dialog).utf8_string();
    ADD_FAILURE() << described;
    throw UnexpectedDialog(described);
  }
  void Exit(wxDialog*) override {}
};

// GTK reports a layout that does not fit its widgets as a critical message (a notebook given less
// room than its tabs need) or as a warning about a widget's size (a button given less width than
// its frame takes: "Negative content width") and carries on: in the tests both are failures.
// Messages go on to the usual writer as well.
bool IsLayoutFault(GLogLevelFlags level, const std::string& domain, const std::string& message) {
  if (level & G_LOG_LEVEL_CRITICAL) return true;
  if (!(level & G_LOG_LEVEL_WARNING) || domain != "Gtk") return false;
  for (const char* word : {"width", "height", "size"})
    if (message.find(word) != std::string::npos) return true;
  return false;
}

GLogWriterOutput FailOnLayoutFaults(GLogLevelFlags level, const GLogField* fields, gsize count,
                                    gpointer data) {
  std::string domain, message;
  for (gsize i = 0; i < count; ++i) {
    const std::string key = fields[i].key;
    const auto* value = static_cast<const char*>(fields[i].value);
    if (fields[i].length >= 0 || !value) continue;
    if (key == "GLIB_DOMAIN") domain = value;
    if (key == "MESSAGE") message = value;
  }
  if (IsLayoutFault(level, domain, message))
    ADD_FAILURE() << domain << ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL: " : "-WARNING: ")
                  << message;
  return g_log_writer_default(level, fields, count, data);
}

void WatchToolkitLayoutFaults() { g_log_set_writer_func(FailOnLayoutFaults, nullptr, nullptr); }

// Between tests: no window, event or exit status carries over into the next test.
class CleanSlateBetweenTests : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    const std::vector<wxWindow*> open(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* window : open) window->Destroy();
    ProcessPendingEvents();
    if (const std::optional<int> status = TakeExitStatus())
      ADD_FAILURE() << "the program tried to end with status " << *status;
  }
};

}  // namespace

EventPassWatch::EventPassWatch(std::function<void()> at_each_pass)
    : at_each_pass_(std::move(at_each_pass)) {
  EXPECT_EQ(pass_watch, nullptr) << "an event pass watch is watching already";
  pass_watch = this;
  SetEventPassHook([this] { PassEnded(); });
}

EventPassWatch::~EventPassWatch() {
  SetEventPassHook({});
  pass_watch = nullptr;
}

void EventPassWatch::PassEnded() {
  ++passes_;
  if (at_each_pass_) at_each_pass_();
}

void ProcessPendingEvents() {
  for (int round = 0; round < 3; ++round) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
    wxTheApp->ProcessIdle();
  }
}

bool ProcessEventsUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    ProcessPendingEvents();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    wxMilliSleep(10);
  }
}

std::optional<int> TakeExitStatus() { return std::exchange(exit_status, std::nullopt); }

// The base answers wxID_NONE only after it reported the dialog as unexpected.
int GtestDialogHook::Enter(wxDialog* dialog) {
  const int answer = wxTestingModalHook::Enter(dialog);
  if (answer == wxID_NONE) throw UnexpectedDialog("unexpected " + Describe(dialog).utf8_string());
  return answer;
}

wxString GtestDialogHook::DescribeUnexpectedDialog(wxDialog* dialog) const {
  return Describe(dialog);
}

void GtestDialogHook::ReportFailure(const wxString& message) {
  ADD_FAILURE_AT(file_ ? file_ : __FILE__, line_) << message.utf8_string();
}

int ExpectMessageBox::OnInvoked(wxMessageDialog* dialog) const {
  EXPECT_EQ(dialog->GetCaption().utf8_string(), caption_.utf8_string());
  EXPECT_EQ(dialog->GetMessage().utf8_string(), message_.utf8_string());
  if (style_) *style_ = dialog->GetMessageDialogStyle();
  return answer_;
}

wxString ExpectMessageBox::GetDefaultDescription() const {
  return "message box \"" + caption_ + "\"";
}

namespace {

GtkWidget* FindFileChooserWidget(GtkWidget* widget) {
  if (GTK_IS_FILE_CHOOSER_WIDGET(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* child = children; child && !found; child = child->next)
    found = FindFileChooserWidget(GTK_WIDGET(child->data));
  g_list_free(children);
  return found;
}

}  // namespace

void LetFileChooserSettle(wxFileDialog* dialog) {
  GtkWidget* chooser = FindFileChooserWidget(dialog->GetHandle());
  ASSERT_NE(chooser, nullptr) << "no GTK file chooser in the dialog";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (g_main_context_find_source_by_user_data(nullptr, chooser) &&
         std::chrono::steady_clock::now() < deadline)
    wxYield();
  EXPECT_EQ(g_main_context_find_source_by_user_data(nullptr, chooser), nullptr)
      << "the file chooser did not settle";
}

int ExpectFileSelection::OnInvoked(wxFileDialog* dialog) const {
  if (filter_) dialog->SetFilterIndex(*filter_);
  dialog->SetPath(path_);
  if (answer_ == wxID_OK) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (dialog->GetPath() != path_ && std::chrono::steady_clock::now() < deadline) wxYield();
    EXPECT_EQ(dialog->GetPath().utf8_string(), path_.utf8_string());
  }
  LetFileChooserSettle(dialog);
  return answer_;
}

namespace {

// A message box of GTK on the screen that has placed its focus, as it does once it is mapped.
GtkWidget* ReadyMessageBox() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* ready = nullptr;
  for (GList* window = windows; window && !ready; window = window->next) {
    auto* widget = GTK_WIDGET(window->data);
    if (GTK_IS_MESSAGE_DIALOG(widget) && gtk_widget_get_mapped(widget) &&
        gtk_window_get_focus(GTK_WINDOW(widget)))
      ready = widget;
  }
  g_list_free(windows);
  return ready;
}

// The key's press or release, queued for `widget`'s window from the display's keyboard.
void QueueKey(GtkWidget* widget, GdkEventType type, guint keyval) {
  GdkDisplay* display = gtk_widget_get_display(widget);
  GdkEvent* event = gdk_event_new(type);
  event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
  event->key.send_event = TRUE;
  event->key.time = GDK_CURRENT_TIME;
  event->key.keyval = keyval;
  GdkKeymapKey* keys = nullptr;
  gint key_count = 0;
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys,
                                        &key_count) &&
      key_count > 0) {
    event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    event->key.group = static_cast<guint8>(keys[0].group);
  }
  g_free(keys);
  gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
  gdk_event_put(event);
  gdk_event_free(event);
}

struct EnterPress {
  std::chrono::steady_clock::time_point deadline;
  bool pressed = false;
  bool finished = false;  // the poll has removed itself
};

// Polled from the box's own modal loop: presses Enter once the box is ready; a box that never
// gets ready is answered Cancel, so that the test goes on to report it.
gboolean PressEnterWhenReady(gpointer data) {
  auto& press = *static_cast<EnterPress*>(data);
  if (GtkWidget* box = ReadyMessageBox()) {
    QueueKey(box, GDK_KEY_PRESS, GDK_KEY_Return);
    QueueKey(box, GDK_KEY_RELEASE, GDK_KEY_Return);
    press.pressed = true;
    press.finished = true;
    return G_SOURCE_REMOVE;
  }
  if (std::chrono::steady_clock::now() < press.deadline) return G_SOURCE_CONTINUE;
  GList* windows = gtk_window_list_toplevels();
  for (GList* window = windows; window; window = window->next)
    if (GTK_IS_MESSAGE_DIALOG(window->data))
      gtk_dialog_response(GTK_DIALOG(window->data), GTK_RESPONSE_CANCEL);
  g_list_free(windows);
  press.finished = true;
  return G_SOURCE_REMOVE;
}

}  // namespace

void PressEnterInMessageBox(const std::function<void()>& action, const wxString& caption,
                            const wxString& message) {
  constexpr guint kPollMilliseconds = 10;
  BoxShownForReal box{caption, message};
  EnterPress press{std::chrono::steady_clock::now() + std::chrono::seconds(5)};
  box_shown_for_real = &box;
  const guint poll = g_timeout_add(kPollMilliseconds, PressEnterWhenReady, &press);
  action();
  box_shown_for_real = nullptr;
  if (!press.finished) g_source_remove(poll);
  EXPECT_TRUE(box.shown) << "no message box \"" << caption.utf8_string() << "\"";
  EXPECT_TRUE(press.pressed) << "the message box never took its focus";
}

int RunTests(int argc, char** argv, HarnessNeeds needs) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (needs.test_network) {
    const std::string reason = testnet::WhyNotInTestNamespace(testnet::Side::host);
    if (!reason.empty()) {
      std::fprintf(stderr, "refusing to run: %s\n", reason.c_str());
      return 2;
    }
  }
  if (!needs.display) return RunAllTests();

  if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "cannot start the toolkit: is DISPLAY set (scripts/with-xvfb)?\n");
    return 2;
  }
  wxSetAssertHandler(FailOnAssertion);
  WatchToolkitLayoutFaults();
  // A radio button drawn while its check fades in looks unchecked: without animations, a picture
  // taken right after a change shows the change.
  g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
  ReplaceProgramExit(RecordExit);
  RefuseUnexpectedDialogs refuse_unexpected_dialogs;
  refuse_unexpected_dialogs.Register();
  testing::UnitTest::GetInstance()->listeners().Append(new CleanSlateBetweenTests);

  const int status = RunAllTests();

  refuse_unexpected_dialogs.Unregister();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}

}  // namespace guitest

// What wxIMPLEMENT_APP_NO_MAIN(GuiTestApp) gives, except that wxGetApp() answers the type that
// the product's app.h declares, so that product code calling it links against the test app.
QuorvelApp& wxGetApp() { return *static_cast<QuorvelApp*>(wxApp::GetInstance()); }
wxAppInitializer wxTheAppInitializer(guitest::CreateGuiTestApp);
