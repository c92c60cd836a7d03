// The HTML help window: tool bar, status bar and the HTML view.
#include "windows/help_frame.h"

#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/toolbar.h>

#include "pages/picture_file.h"

namespace {

constexpr int kToolBitmapSize = 16;

// A tool picture from the working directory with grey 192, 192, 192 transparent; a blank square
// when the file is missing or damaged, since a tool bar takes no empty picture.
wxBitmap ToolBitmap(const char* file) {
  if (auto picture = LoadBmpPicture(file, wxColour(192, 192, 192))) return *picture;
  wxImage blank(kToolBitmapSize, kToolBitmapSize);
  blank.SetRGB(wxRect(0, 0, kToolBitmapSize, kToolBitmapSize), 192, 192, 192);
  return wxBitmap(blank);
}

}  // namespace

struct HelpFrame::Tool {
  int id;
  const char* bitmap_file;
  const char* short_help;
  void (HelpFrame::*action)();
};

const HelpFrame::Tool HelpFrame::tools_[3] = {
    {1, "home.bmp", "Contents", &HelpFrame::ShowContents},
    {2, "backward.bmp", "Backward", &HelpFrame::GoBackward},
    {3, "forward.bmp", "Forward", &HelpFrame::GoForward},
};

HelpFrame::HelpFrame(const wxString& contents_page)
    : wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(600, 500)),
      contents_page_(contents_page) {
  wxToolBar* tools = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxNO_BORDER);
  tools->SetMargins(10, 4);
  for (const Tool& tool : tools_)
    tools->AddTool(tool.id, wxString(), ToolBitmap(tool.bitmap_file), tool.short_help);
  tools->Realize();
  CreateStatusBar();

  html_ = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxHW_DEFAULT_STYLE, "htmlWindow");
  html_->SetRelatedFrame(this, "%s");
  html_->SetRelatedStatusBar(0);
  static const int font_sizes[7] = {8, 10, 12, 14, 14, 18, 24};
  html_->SetFonts("new century schoolbook", wxString(), font_sizes);
  ShowContents();

  Bind(wxEVT_TOOL, &HelpFrame::OnToolCommand, this);
  Bind(wxEVT_CLOSE_WINDOW, &HelpFrame::OnCloseWindow, this);
}

void HelpFrame::OnToolCommand(wxCommandEvent& event) {
  for (const Tool& tool : tools_)
    if (tool.id == event.GetId()) (this->*tool.action)();
}

void HelpFrame::OnCloseWindow(wxCloseEvent&) { Hide(); }

void HelpFrame::ShowContents() {
  const wxLogNull quiet;  // a missing page shows empty rather than raising an error dialog
  html_->LoadPage(contents_page_);
}

void HelpFrame::GoBackward() { html_->HistoryBack(); }
void HelpFrame::GoForward() { html_->HistoryForward(); }
