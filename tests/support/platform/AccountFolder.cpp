// No test reads or makes the secret of the account that runs it: each program of tests, and each game that it starts,
// keeps the account's files in a folder of its own.
#include <cstdlib>

#include "engine/core/TempFolder.h"

namespace velvaro {
namespace {

struct AccountFolder {
    AccountFolder() { setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1); }

    TempFolder folder;
};

const AccountFolder accountFolder;

}  // namespace
}  // namespace velvaro
