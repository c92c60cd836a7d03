// The serial field checks as a table of boundary values: which texts pass, the message a failing
// one appends, and the word that takes an empty field's place.
#include <gtest/gtest.h>

#include <string>

#include "model/checks/serial_checks.h"
#include "model/rows/unit_row_indexes.h"

namespace {

class SerialChecks : public testing::Test {
 protected:
  // The cases read BAUD_VAL and the other row variables, and CheckOf compares them through each
  // check's row pointer. Both need the values AssignUnitRowIndexes leaves, so it runs before each
  // test.
  void SetUp() override { AssignUnitRowIndexes(); }

  // A linear search of serial_field_checks. A row without a check records a failure and returns
  // the first check, so the remaining cases still run.
  static const SerialFieldCheck& CheckOf(unsigned char row) {
    for (const SerialFieldCheck& check : serial_field_checks)
      if (*check.row == row) return check;
    ADD_FAILURE() << "no check for row " << int{row};
    return serial_field_checks[0];
  }
};

// row binds to the row variable itself, and int{c.row} prints its number in the trace.
struct Case {
  const unsigned char& row;
  const char* text;
  const char* message;      // empty when the text passes
  const char* replacement;  // the word an empty field becomes, or none
};

// A failing field appends "Error in NAME :\n\t" plus its field check's reason. Baud has a one-line
// message of its own, and the IP rows put a space before the newline. An empty field becomes the
// replacement word where one exists. Otherwise it reads as 0 and fails a range that excludes 0.
// Only leading digits count for baud ("9600 baud" and " +9600x" pass), while "23 " fails the
// telnet port with an invalid character.
TEST_F(SerialChecks, BoundaryValues) {
  const char* const baud = "Error in BAUD rate : out of range\n";
  const Case cases[] = {
      {BAUD_VAL, "111", baud, nullptr},
      {BAUD_VAL, "112", "", nullptr},
      {BAUD_VAL, "9600", "", nullptr},
      {BAUD_VAL, "115200", "", nullptr},
      {BAUD_VAL, "115201", baud, nullptr},
      {BAUD_VAL, "0", baud, nullptr},
      {BAUD_VAL, "", baud, nullptr},
      {BAUD_VAL, "9600 baud", "", nullptr},
      {BAUD_VAL, " +9600x", "", nullptr},
      {BAUD_VAL, "fast", baud, nullptr},
      {RMP_SRC_VAL, "", "", "default"},
      {RMP_SRC_VAL, "default", "", nullptr},
      {RMP_SRC_VAL, "0", "", nullptr},
      {RMP_SRC_VAL, "2147483647", "", nullptr},
      {RMP_SRC_VAL, "-1", "Error in RMP SOURCE ADDRESS :\n\tout of range \n", nullptr},
      {RMP_SRC_VAL, "Default", "Error in RMP SOURCE ADDRESS :\n\tinvalid character \n", nullptr},
      {RMP_SRCFLT_VAL, "", "", "none"},
      {RMP_SRCFLT_VAL, "none", "", nullptr},
      {RMP_SRCFLT_VAL, "0", "", nullptr},
      {RMP_SRCFLT_VAL, "2147483647", "", nullptr},
      {RMP_SRCFLT_VAL, "x", "Error in RMP SOURCE FILTER :\n\tinvalid character \n", nullptr},
      {RMP_DST_VAL, "", "", "dynamic"},
      {RMP_DST_VAL, "dynamic", "", nullptr},
      {RMP_DST_VAL, "broadcast", "", nullptr},
      {RMP_DST_VAL, "0", "", nullptr},
      {RMP_DST_VAL, "2147483647", "", nullptr},
      {RMP_DST_VAL, "none", "Error in RMP DESTINATION ADDRESS :\n\tinvalid character \n", nullptr},
      {RMP_TRY_VAL, "", "", "infinite"},
      {RMP_TRY_VAL, "infinite", "", nullptr},
      {RMP_TRY_VAL, "65000", "", nullptr},
      {RMP_TRY_VAL, "65001", "Error in RMP TRY COUNT :\n\tout of range \n", nullptr},
      {RMP_TRY_VAL, "0", "Error in RMP TRY COUNT :\n\tout of range \n", nullptr},
      {RMP_RETRY_VAL, "1", "", nullptr},
      {RMP_RETRY_VAL, "65000", "", nullptr},
      {RMP_RETRY_VAL, "65001", "Error in RMP RETRY INTERVAL :\n\tout of range \n", nullptr},
      {RMP_RETRY_VAL, "", "Error in RMP RETRY INTERVAL :\n\tout of range \n", nullptr},
      {TCP2_PORT_VAL, "0", "Error in LISTEN PORT NUMBER :\n\tout of range \n", nullptr},
      {TCP2_PORT_VAL, "65535", "", nullptr},
      {TCP2_PORT_VAL, "65536", "Error in LISTEN PORT NUMBER :\n\tout of range \n", nullptr},
      {TCP2_PORT_VAL, "", "Error in LISTEN PORT NUMBER :\n\tout of range \n", nullptr},
      {TCP3_IP_VAL, "", "", nullptr},
      {TCP3_IP_VAL, "10.0.0.1", "", nullptr},
      {TCP3_IP_VAL, "10.0.0", "Error in CONNECT IP ADDRESS : \n\tnot enough bytes \n", nullptr},
      {TCP3_PORT_VAL, "0", "Error in CONNECT PORT NUMBER :\n\tout of range \n", nullptr},
      {TCP3_PORT_VAL, "65535", "", nullptr},
      {TCP3_PORT_VAL, "65536", "Error in CONNECT PORT NUMBER :\n\tout of range \n", nullptr},
      {TCP1A_PORT_VAL, "0", "Error in PASSTHROUGH2 LISTEN PORT NUMBER :\n\tout of range \n",
       nullptr},
      {TCP1A_PORT_VAL, "65535", "", nullptr},
      {TCP1A_PORT_VAL, "65536", "Error in PASSTHROUGH2 LISTEN PORT NUMBER :\n\tout of range \n",
       nullptr},
      {TCP1B_IP_VAL, "", "", nullptr},
      {TCP1B_IP_VAL, "1.2.3.256",
       "Error in PASSTHROUGH2 CONNECT IP ADDRESS : \n\tnumber out of range \n", nullptr},
      {TCP1B_PORT_VAL, "0", "Error in PASSTHROUGH2 CONNECT PORT NUMBER :\n\tout of range \n",
       nullptr},
      {TCP1B_PORT_VAL, "65535", "", nullptr},
      {TCP1B_PORT_VAL, "65536", "Error in PASSTHROUGH2 CONNECT PORT NUMBER :\n\tout of range \n",
       nullptr},
      {TELNET_IP_VAL, "", "", nullptr},
      {TELNET_IP_VAL, "1.2.3.x", "Error in TELNET CONNECT IP ADDRESS : \n\tillegal character \n",
       nullptr},
      {TELNET_PORT_VAL, "0", "Error in TELNET CONNECT PORT NUMBER :\n\tout of range \n", nullptr},
      {TELNET_PORT_VAL, "65535", "", nullptr},
      {TELNET_PORT_VAL, "65536", "Error in TELNET CONNECT PORT NUMBER :\n\tout of range \n",
       nullptr},
      {TELNET_PORT_VAL, "23 ", "Error in TELNET CONNECT PORT NUMBER :\n\tinvalid character \n",
       nullptr},
      {LINE_LENGTH_VAL, "1", "", nullptr},
      {LINE_LENGTH_VAL, "1408", "", nullptr},
      {LINE_LENGTH_VAL, "1409", "Error in LINE LENGTH :\n\tout of range \n", nullptr},
      {LINE_LENGTH_VAL, "", "Error in LINE LENGTH :\n\tout of range \n", nullptr},
      {INPUT_TIMEOUT_VAL, "65536", "", nullptr},
      {INPUT_TIMEOUT_VAL, "65537", "Error in INPUT TIMEOUT :\n\tout of range \n", nullptr},
      {INPUT_TIMEOUT_VAL, "0", "Error in INPUT TIMEOUT :\n\tout of range \n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << int{c.row} << " text \"" << c.text << "\"");
    // The buffer starts with a line of its own, so the expectation shows messages are appended
    // after it and a passing text leaves it as it was.
    std::string errors = "earlier\n";
    const SerialCheckResult result = RunSerialCheck(CheckOf(c.row), c.text, errors);
    // A case passes exactly when its expected message is empty.
    EXPECT_EQ(result.passed, *c.message == '\0');
    EXPECT_EQ(errors, std::string("earlier\n") + c.message);
    // EXPECT_STREQ treats two null pointers as equal, so a nullptr case requires that no
    // replacement is returned.
    EXPECT_STREQ(result.replacement, c.replacement);
  }
}

}  // namespace
