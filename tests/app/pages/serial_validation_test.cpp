// The serial checks run on the notebook's fields: each field judged by its own check, messages in
// check order whatever page is shown, and empty fields given their words on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "model/rows/unit_row_indexes.h"
#include "serial_pages_fixture.h"

namespace {

// Each test starts from a display that passes every check, so a single changed field produces only
// its own message.
class SerialValidationTest : public guitest::SerialPagesTest {
 protected:
  void SetUp() override {
    SerialPagesTest::SetUp();
    // ChangeValue sets the text without raising a text event.
    for (const auto& [field, text] : Valid()) field->ChangeValue(text);
  }

  // A display that passes every check, the IP fields left empty.
  std::vector<std::pair<wxTextEntry*, const char*>> Valid() const {
    const auto& c = Controls();
    // The IP fields and delimiters are left empty, which their checks accept; every other checked
    // field gets a value inside its range.
    return {{c.baud, "9600"},
            {c.source_address, "1"},
            {c.source_address_filter, "2"},
            {c.destination_address, "3"},
            {c.transmit_try_count, "4"},
            {c.transmit_retry_interval, "5"},
            {c.listen_port, "6"},
            {c.connect_port, "7"},
            {c.pipe_listen_port, "8"},
            {c.pipe_connect_port, "9"},
            {c.telnet_port, "10"},
            {c.line_length, "11"},
            {c.input_timeout, "12"}};
  }

  // The result, with what the call appended after the text that `errors` already held.
  std::pair<bool, std::string> Validate() {
    // The text "earlier\n" already present shows that ConfigIsValid appends to errors rather than
    // replacing it; Mid(8) drops those eight characters, leaving only what the call added.
    wxString errors = "earlier\n";
    const bool valid = Notebook().ConfigIsValid(errors);
    EXPECT_TRUE(errors.StartsWith("earlier\n"));
    return {valid, errors.Mid(8).utf8_string()};
  }
};

TEST_F(SerialValidationTest, EachFieldIsJudgedByItsOwnCheck) {
  const auto& c = Controls();
  const struct {
    wxTextEntry* field;
    const char* text;
    const char* message;
  } cases[] = {
      {c.baud, "111", "Error in BAUD rate : out of range\n"},
      {c.baud, "115200 fast", ""},
      {c.source_address, "-1", "Error in RMP SOURCE ADDRESS :\n\tout of range \n"},
      {c.source_address_filter, "all", "Error in RMP SOURCE FILTER :\n\tinvalid character \n"},
      {c.destination_address, "2147483647", ""},
      {c.destination_address, "-5", "Error in RMP DESTINATION ADDRESS :\n\tout of range \n"},
      {c.transmit_try_count, "65001", "Error in RMP TRY COUNT :\n\tout of range \n"},
      {c.transmit_retry_interval, "", "Error in RMP RETRY INTERVAL :\n\tout of range \n"},
      {c.listen_port, "65536", "Error in LISTEN PORT NUMBER :\n\tout of range \n"},
      {c.connect_ip, "1.2.3", "Error in CONNECT IP ADDRESS : \n\tnot enough bytes \n"},
      {c.connect_port, "0", "Error in CONNECT PORT NUMBER :\n\tout of range \n"},
      {c.pipe_listen_port, "0", "Error in PASSTHROUGH2 LISTEN PORT NUMBER :\n\tout of range \n"},
      {c.pipe_connect_ip, "1.2.3.4.5",
       "Error in PASSTHROUGH2 CONNECT IP ADDRESS : \n\tToo many bytes \n"},
      {c.pipe_connect_port, "65535", ""},
      {c.pipe_connect_port, "x",
       "Error in PASSTHROUGH2 CONNECT PORT NUMBER :\n\tinvalid character \n"},
      {c.telnet_ip, "300.1.1.1", "Error in TELNET CONNECT IP ADDRESS : \n\tnumber out of range \n"},
      {c.telnet_port, "65536", "Error in TELNET CONNECT PORT NUMBER :\n\tout of range \n"},
      {c.line_length, "1409", "Error in LINE LENGTH :\n\tout of range \n"},
      {c.input_timeout, "65537", "Error in INPUT TIMEOUT :\n\tout of range \n"},
      {c.delimiters, "anything at all", ""},
  };
  // Each case puts the field's old value back afterwards, so the next case again starts from a
  // fully valid display.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    const wxString before = k.field->GetValue();
    k.field->ChangeValue(k.text);
    const auto [valid, messages] = Validate();
    // A case must be valid exactly when its message is empty: "115200 fast" passes the baud check,
    // 2147483647 is a valid destination address, and the delimiters take any text.
    EXPECT_EQ(valid, *k.message == '\0');
    EXPECT_EQ(messages, k.message);
    // Checking leaves these fields as typed, even the empty retry interval, unlike the four RMP
    // fields that get words for empty text.
    EXPECT_EQ(k.field->GetValue(), k.text);
    k.field->ChangeValue(before);
  }
}

TEST_F(SerialValidationTest, BadFieldsOnEveryPageReportInCheckOrderWhateverIsShown) {
  const auto& c = Controls();
  // With LPD chosen no socket page is in the tabs, yet the fields on every page are still checked.
  PickProtocol(5);  // LPD: no socket page shown
  // The bad values are set in the reverse of the check order, so the order of the messages shows
  // it follows the checks, not the order the fields were changed in.
  const std::vector<std::pair<wxTextEntry*, const char*>> bad{{c.input_timeout, "0"},
                                                              {c.line_length, "0"},
                                                              {c.telnet_port, "0"},
                                                              {c.telnet_ip, "a"},
                                                              {c.pipe_connect_port, "0"},
                                                              {c.pipe_connect_ip, "a"},
                                                              {c.pipe_listen_port, "0"},
                                                              {c.connect_port, "0"},
                                                              {c.connect_ip, "a"},
                                                              {c.listen_port, "0"},
                                                              {c.transmit_retry_interval, "0"},
                                                              {c.transmit_try_count, "0"},
                                                              {c.destination_address, "a"},
                                                              {c.source_address_filter, "a"},
                                                              {c.source_address, "a"},
                                                              {c.baud, ""}};
  for (const auto& [field, text] : bad) field->ChangeValue(text);
  const auto [valid, messages] = Validate();
  EXPECT_FALSE(valid);
  // The same "a" gives "illegal character" in an IP field but "invalid character" in a numeric
  // field, an empty baud rate is reported as out of range, and 0 is out of range for every count,
  // port, interval, length and timeout given it.
  EXPECT_EQ(messages,
            "Error in BAUD rate : out of range\n"
            "Error in RMP SOURCE ADDRESS :\n\tinvalid character \n"
            "Error in RMP SOURCE FILTER :\n\tinvalid character \n"
            "Error in RMP DESTINATION ADDRESS :\n\tinvalid character \n"
            "Error in RMP TRY COUNT :\n\tout of range \n"
            "Error in RMP RETRY INTERVAL :\n\tout of range \n"
            "Error in LISTEN PORT NUMBER :\n\tout of range \n"
            "Error in CONNECT IP ADDRESS : \n\tillegal character \n"
            "Error in CONNECT PORT NUMBER :\n\tout of range \n"
            "Error in PASSTHROUGH2 LISTEN PORT NUMBER :\n\tout of range \n"
            "Error in PASSTHROUGH2 CONNECT IP ADDRESS : \n\tillegal character \n"
            "Error in PASSTHROUGH2 CONNECT PORT NUMBER :\n\tout of range \n"
            "Error in TELNET CONNECT IP ADDRESS : \n\tillegal character \n"
            "Error in TELNET CONNECT PORT NUMBER :\n\tout of range \n"
            "Error in LINE LENGTH :\n\tout of range \n"
            "Error in INPUT TIMEOUT :\n\tout of range \n");
}

TEST_F(SerialValidationTest, ABadPortOnAHiddenPageFailsAndADisabledFieldIsChecked) {
  const auto& c = Controls();
  // Telnet (4) and LPD (5) both leave the Listen Port page without a tab, and a bad listen port
  // still fails with each.
  for (int protocol : {4, 5}) {
    PickProtocol(protocol);
    c.listen_port->ChangeValue("0");
    EXPECT_EQ(
        Validate(),
        std::make_pair(false, std::string("Error in LISTEN PORT NUMBER :\n\tout of range \n")));
    // Restoring a valid port lets the second pass through the loop start from a valid display.
    c.listen_port->ChangeValue("6");
  }
  // Command prompt disables the Telnet fields, but a disabled field is still checked, so an empty
  // port fails.
  Pick(*c.telnet_connect_mode, 1);
  c.telnet_port->ChangeValue("");
  EXPECT_EQ(Validate(),
            std::make_pair(
                false, std::string("Error in TELNET CONNECT PORT NUMBER :\n\tout of range \n")));
}

TEST_F(SerialValidationTest, EmptyFieldsTakeTheirWordsOnScreenAndAreStoredSo) {
  const auto& c = Controls();
  for (wxTextEntry* field : {static_cast<wxTextEntry*>(c.source_address),
                             static_cast<wxTextEntry*>(c.source_address_filter),
                             static_cast<wxTextEntry*>(c.destination_address),
                             static_cast<wxTextEntry*>(c.transmit_try_count)})
    field->ChangeValue("");
  // These four RMP fields pass when empty, and the check writes a word into each: default, none,
  // dynamic and infinite.
  EXPECT_EQ(Validate(), std::make_pair(true, std::string()));
  EXPECT_EQ(c.source_address->GetValue(), "default");
  EXPECT_EQ(c.source_address_filter->GetValue(), "none");
  EXPECT_EQ(c.destination_address->GetValue(), "dynamic");
  EXPECT_EQ(c.transmit_try_count->GetValue(), "infinite");
  // Storing after the check writes those words into the rows, not empty text.
  Notebook().SetConfigFromDisplay(Window(), 0);
  EXPECT_EQ(Row(RMP_SRC_VAL), "default");
  EXPECT_EQ(Row(RMP_SRCFLT_VAL), "none");
  EXPECT_EQ(Row(RMP_DST_VAL), "dynamic");
  EXPECT_EQ(Row(RMP_TRY_VAL), "infinite");
}

}  // namespace
