// A process of a second user, the system's "nobody", forked from the test:
// it runs a function and talks with the test in lines over two pipes. Root is
// needed to start one; Available() says whether one can be.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace vt::test {

class SecondUser {
public:
    // The second user's side: lines to and from the test.
    class Talk {
    public:
        Talk(int in, int out) : in_(in), out_(out) {}
        void Say(const std::string& line) { WriteLine(out_, line); }
        // The test's next line; "" once the test has ended the talk.
        std::string Hear() { return ReadLine(in_); }

    private:
        int in_;
        int out_;
    };

    static bool Available() { return ::geteuid() == 0 && ::getpwnam("nobody") != nullptr; }

    // Starts `body` as the second user; "cannot become the second user" is
    // said when the process cannot change its user.
    explicit SecondUser(const std::function<void(Talk&)>& body) {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
        std::signal(SIGPIPE, SIG_IGN);  // a process that has ended hears nothing more
        const passwd* nobody = ::getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 0;
        const gid_t gid = nobody ? nobody->pw_gid : 0;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            Talk talk(toChild[0], fromChild[1]);
            if (uid == 0 || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
                talk.Say("cannot become the second user");
            } else {
                body(talk);
            }
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = fromChild[0];
        out_ = toChild[1];
    }
    ~SecondUser() { Finish(); }
    SecondUser(const SecondUser&) = delete;
    SecondUser& operator=(const SecondUser&) = delete;

    void Say(const std::string& line) { WriteLine(out_, line); }
    // The process's next line; "" once it has ended.
    std::string Hear() { return ReadLine(in_); }

    // Ends the talk and waits for the process; every line it said since the
    // last Hear(), each ended by "\n".
    std::string Finish() {
        std::string rest;
        if (out_ >= 0) ::close(out_);
        out_ = -1;
        for (std::string line; in_ >= 0 && !(line = Hear()).empty();) rest += line + "\n";
        if (in_ >= 0) ::close(in_);
        in_ = -1;
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return rest;
    }

    // What `body`, run as the second user, returned.
    static std::string Run(const std::function<std::string()>& body) {
        SecondUser user([&](Talk& talk) { talk.Say(body()); });
        return user.Hear();
    }

private:
    // A line's own line breaks are sent as blanks.
    static void WriteLine(int fd, std::string line) {
        for (char& c : line) {
            if (c == '\n') c = ' ';
        }
        line += '\n';
        for (std::size_t sent = 0; fd >= 0 && sent < line.size();) {
            const ssize_t n = ::write(fd, line.data() + sent, line.size() - sent);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }
    static std::string ReadLine(int fd) {
        std::string line;
        char c = 0;
        while (fd >= 0 && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

}  // namespace vt::test
