/*
 * Runs the program in one of three ways: as the child that prints one HTML file, as a short run
 * that shows the usage text, or through the service object, which gets every other command line.
 * The child option is tested before anything else, so that process builds no service. Otherwise
 * the arguments are copied, the startup type word is taken out of an install command, and the Qt
 * platform and settings directory are set up before the service object exists.
 */
#include "CXferService.h"

#include "transferconfig/printing/CHtmlPrintProcess.h"

#include <QByteArray>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// The usage text of -h. What "-e" runs here (the agent in the foreground, apart from the installed
// service, until Ctrl+C) the README explains.
const char* const kUsage = "\n%s -[i|u|e|s|v|h]\n"
                           "\t-i(nstall) [account] [password] [auto|manual]\t: Install the service, optionally using "
                           "given account, password and service startup type.\n"
                           "\t-u(ninstall)\t: Uninstall the service.\n"
                           "\t-e(xec)\t\t: Run as a regular application. Useful for debugging.\n"
                           "\t-t(erminate)\t: Stop the service.\n"
                           "\t-v(ersion)\t: Print version and status information.\n"
                           "\t-h(elp)   \t: Show this help\n"
                           "\tNo arguments\t: Start the service.\n";

bool Is(const char* argument, const char* shortForm, const char* longForm)
{
    return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
}

// Without a display the service prints through the offscreen platform.
void ChoosePlatform()
{
    // Only a null from getenv counts as missing, so a variable that is set but empty still keeps
    // the default platform.
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}
} // namespace

int main(int argc, char** argv)
{
    // The child that prints one HTML file for the running service.
    if (argc > 1 && std::strcmp(argv[1], CHtmlPrintProcess::ChildOption) == 0) {
        ChoosePlatform();
        return CHtmlPrintProcess::ChildMain(argc, argv);
    }
    // A copy, because a word may be erased from it below; it is declared before the service so
    // that it outlives the object that is given its data.
    std::vector<char*> arguments(argv, argv + argc);
    bool startupTypeGiven = false;
    platform::EServiceStartupType startupType = platform::SERVICE_AUTO_START;
    for (size_t index = 1; index < arguments.size(); ++index) {
        const char* argument = arguments[index];
        if (Is(argument, "-i", "-install")) {
            // The first "auto" or "manual" is taken out wherever it stands: "-i acct pw manual"
            // loses the word at index 4 and leaves "-i acct pw", so the other words keep their
            // positions.
            for (size_t word = index + 1; word < arguments.size(); ++word) {
                const bool automatic = std::strcmp(arguments[word], "auto") == 0;
                if (automatic || std::strcmp(arguments[word], "manual") == 0) {
                    startupTypeGiven = true;
                    startupType = automatic ? platform::SERVICE_AUTO_START : platform::SERVICE_MANUAL_START;
                    arguments.erase(arguments.begin() + std::ptrdiff_t(word));
                    break;
                }
            }
            // Words after the install option are its values, so none of them is read as an option
            // here.
            break;
        }
        if (Is(argument, "-h", "-help")) {
            std::printf(kUsage, argv[0]);
            return 0;
        }
    }
    ChoosePlatform();
    platform::ApplySystemSettingsDirectory();
    // Counted before the closing null is appended, as argc leaves out argv[argc].
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QCoreApplication::setApplicationVersion(QStringLiteral(DS_PROJECT_VERSION));
    CXferService service(count, arguments.data());
    if (startupTypeGiven)
        service.SetStartupType(startupType);
    return service.Exec();
}
