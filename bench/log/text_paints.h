// Counting the paints of a text field. The toolkit's native text field is drawn by GTK itself and
// reports no paint event of the toolkit's own: its GTK widget's draw signal is counted instead.
#pragma once

class wxTextCtrl;

class TextPaints {
 public:
  explicit TextPaints(wxTextCtrl& field);
  ~TextPaints();
  TextPaints(const TextPaints&) = delete;
  TextPaints& operator=(const TextPaints&) = delete;

  int count() const { return count_; }

 private:
  void* view_ = nullptr;  // the GtkTextView inside the field
  unsigned long handler_ = 0;
  int count_ = 0;
};
