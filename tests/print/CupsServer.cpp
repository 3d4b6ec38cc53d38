#include "CupsServer.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// True when something accepts connections on the Unix socket at `path`.
bool answers(const std::string& path) {
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    path.copy(a.sun_path, sizeof a.sun_path - 1);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

}  // namespace

CupsServer::CupsServer() {
    namespace fs = std::filesystem;
    if (!fs::exists("/usr/sbin/cupsd")) {
        error_ = "/usr/sbin/cupsd is not installed";
        return;
    }
    for (const char* dir : {"spool", "cache", "state", "logs", "out"}) fs::create_directories(root_ / dir);
    // The printer's device runs as the server's unprivileged user.
    fs::permissions(root_ / "out", fs::perms::all);
    // The server's programs are the system's, but for one backend of our own,
    // "keepfile", which writes the job as it comes into the file its URI names.
    fs::create_directories(root_ / "bin" / "backend");
    for (const char* dir : {"cgi-bin", "daemon", "driver", "filter", "monitor", "notifier"}) {
        std::error_code ignored;
        fs::create_directory_symlink(fs::path("/usr/lib/cups") / dir, root_ / "bin" / dir, ignored);
    }
    const fs::path backend = root_ / "bin" / "backend" / "keepfile";
    std::ofstream(backend) << "#!/bin/sh\n"
                              "[ $# -eq 0 ] && exit 0\n"
                              "out=\"${DEVICE_URI#keepfile:}\"\n"
                              "if [ $# -ge 6 ]; then cat \"$6\" > \"$out\"; else cat > \"$out\"; fi\n";
    fs::permissions(backend, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    for (const fs::path& p : {root_, root_ / "bin", root_ / "bin" / "backend"}) {
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    }
    std::ofstream(root_ / "cupsd.conf")
        << "Listen " << socket() << "\n"
        << "LogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
           "</Policy>\n";
    const std::string r = root_.string();
    std::ofstream(root_ / "cups-files.conf")
        << "ServerRoot " << r << "\nRequestRoot " << r << "/spool\nCacheDir " << r << "/cache\nStateDir " << r
        << "/state\nTempDir " << r << "/spool\nErrorLog " << r << "/logs/error_log\nAccessLog " << r
        << "/logs/access_log\nPageLog " << r << "/logs/page_log\nServerBin " << r << "/bin\nPrintcap " << r
        << "/printcap\nSystemGroup root\n";
    pid_ = fork();
    if (pid_ < 0) {
        pid_ = 0;
        error_ = "cannot start cupsd";
        return;
    }
    // The server gets a process group of its own, whose link to the rest of the
    // session is this process. In the test's group, a server the test has stopped
    // could be woken behind its back: when that group is orphaned (the last of its
    // processes whose parent is in another group of the session ends, such as the
    // shell that started the tests) while one of its processes is stopped, the
    // kernel sends the whole group SIGHUP and SIGCONT, and cupsd, continued, takes
    // the SIGHUP for a restart and drops every connection. Both sides set the
    // group, so that it is in place whichever runs first.
    if (pid_ == 0) {
        setpgid(0, 0);
        const std::string conf = r + "/cupsd.conf";
        const std::string files = r + "/cups-files.conf";
        execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid_, pid_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answers(socket())) {
        int status;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            error_ = "cupsd ended at start with status " + std::to_string(WEXITSTATUS(status)) + ": " + errorLog();
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            error_ = "cupsd did not answer within 20 seconds";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!admin(std::string("lpadmin -p ") + printer + " -E -v keepfile:" + output().string() + " -m raw") ||
        !admin(std::string("lpadmin -d ") + printer)) {
        error_ = "lpadmin could not add the printer";
    }
}

CupsServer::~CupsServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        kill(pid_, SIGCONT);  // a stopped server ends once it runs again
        int status;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (waitpid(pid_, &status, WNOHANG) != pid_) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

bool CupsServer::admin(const std::string& arguments) const {
    const std::string command = "CUPS_SERVER=" + address() + " timeout 20 " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool CupsServer::addPrinter(const std::string& name, const std::string& ppd) {
    const std::filesystem::path file = root_ / (name + ".ppd");
    std::ofstream(file) << ppd;
    return admin("lpadmin -p " + name + " -E -v keepfile:" + output(name).string() + " -P " + file.string());
}

std::string CupsServer::errorLog() const {
    std::ifstream log(root_ / "logs" / "error_log");
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

std::string CupsServer::ended() {
    if (!ended_.empty() || pid_ <= 0) return ended_;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return {};
    pid_ = 0;
    ended_ = WIFSIGNALED(status) ? "cupsd was ended by signal " + std::to_string(WTERMSIG(status))
                                 : "cupsd ended with status " + std::to_string(WEXITSTATUS(status));
    ended_ += ": " + errorLog();
    return ended_;
}

void CupsServer::stop() {
    if (pid_ > 0) kill(pid_, SIGSTOP);
}

bool CupsServer::stopped() const {
    if (pid_ <= 0) return false;
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    const std::string line{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
    // "pid (name) state ...": the state follows the last parenthesis.
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'T';
}

void CupsServer::resume() {
    if (pid_ > 0) kill(pid_, SIGCONT);
}
