#pragma once
// Programs started by the benchmarks, and an X server of their own (Xvfb -displayfd picks a
// free display).
#include <QtGlobal>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

inline pid_t spawn(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment,
                   const posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0)
        qFatal("cannot start %s", argv[0]);
    return pid;
}

// An X server of our own; its display number comes through a pipe (-displayfd).
struct VirtualDisplay {
    pid_t pid = 0;
    std::string name;

    explicit VirtualDisplay(const char* screen) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            qFatal("no pipe");
        const std::string fd = std::to_string(pipeEnds[1]);
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable)
            environment.emplace_back(*variable);
        pid = spawn(
            {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-dpi", "96"},
            environment);
        close(pipeEnds[1]);
        std::string number;
        char c = 0;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (number.empty())
            qFatal("Xvfb gave no display");
        name = ":" + number;
    }
    ~VirtualDisplay() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

} // namespace bench
