#include "handlerguard.h"

#include "dialogs.h"

#include "common/error.h"
#include "common/toollog.h"

namespace wolf {

void runHandler(Dialogs& dialogs, ToolLog& log, const std::function<void()>& body)
{
    try {
        body();
    } catch (const FileError& error) {
        dialogs.error(error.what());
    } catch (const std::exception& error) {
        const std::string text = std::string("Internal error: ") + error.what();
        dialogs.error(text);
        try {
            log.append("   " + text);
        } catch (const FileError&) {
            // The box has told the user; a log that cannot be written adds nothing.
        }
    }
}

} // namespace wolf
