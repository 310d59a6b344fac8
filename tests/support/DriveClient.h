#pragma once
// Plays the real app binary in drive mode for end-to-end scenarios: one command in, one
// answer line out.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

class DriveClient {
 public:
  // `args` come after --drive, e.g. {"--seed", "7", "--store", dir}.
  explicit DriveClient(const std::vector<std::string>& args = {}) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      close(toChild[1]);
      close(fromChild[0]);
      std::vector<std::string> all = {TEMPORA_BINARY, "--drive"};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (auto& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
  }
  ~DriveClient() {
    if (in_) fclose(in_);
    if (out_) fclose(out_);
    if (pid_ > 0) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
      }
    }
  }
  DriveClient(const DriveClient&) = delete;
  DriveClient& operator=(const DriveClient&) = delete;

  // The whole answer line: "ok", "ok <JSON>" or "error <message>".
  std::string send(const std::string& command) {
    std::fputs((command + "\n").c_str(), in_);
    std::fflush(in_);
    std::string line;
    int c;
    while ((c = std::fgetc(out_)) != EOF && c != '\n') line += static_cast<char>(c);
    if (c == EOF && line.empty()) return "<eof>";
    return line;
  }
  // The answer's value (what follows "ok "), failing the caller's expectation otherwise.
  std::string value(const std::string& command) {
    std::string answer = send(command);
    if (answer.rfind("ok ", 0) == 0) return answer.substr(3);
    return "<" + answer + ">";
  }
  // The app's process, while it runs.
  pid_t pid() const { return pid_; }
  // Ends the session and returns the exit status.
  int quit() {
    send("quit");
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};
