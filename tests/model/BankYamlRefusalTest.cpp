// Bank files that YAML itself cannot take (nesting too deep, a list used as a key): each is
// refused with the file, the line where the fault stands and what it is. Bytes that are not
// UTF-8 are left to the checker, which names the verb and the line that hold them.

#include <gtest/gtest.h>

#include <string>

#include "model/BankLoader.h"
#include "support/RefusalCase.h"

namespace {

std::string bankError(const std::string& text) {
  try {
    parseBank(text, "bank.yaml");
  } catch (const BankLoadError& e) {
    return e.what();
  }
  return "accepted";
}

}  // namespace

TEST(YamlRefusal, ABankSaysWhatIsWrongAndWhere) {
  const RefusalCase cases[] = {
      {"nesting too deep", deeplyNested("verbs:\n  - name: ", 3000),
       "bank.yaml:2: not valid YAML: lists and maps nested too deep to read"},
      {"a list used as a key", "verbs:\n  - ? [a, b]\n    : x\n",
       "bank.yaml:2: a list used as a key; keys are names"},
  };
  for (const RefusalCase& c : cases) EXPECT_EQ(bankError(c.text), c.error) << c.what;
}
