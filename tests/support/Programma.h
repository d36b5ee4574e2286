#pragma once
// The real program from a test: finding it, running it with arguments and environment, and
// a private virtual display for its window.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zbtest {

/// The zibrondo program: $ZB_BINARY, else the one found above this test program; empty
/// when there is none.
std::filesystem::path Zibrondo();
/// The whole file, or "" when it cannot be read.
std::string LeggiFile(const std::filesystem::path& p);
/// An executable of this name is on $PATH.
bool SulPercorso(const char* name);

/// How a run of a program ended.
struct Uscita {
  bool finita = false;  ///< it ended within the time allowed (else it was killed)
  int codice = -1;      ///< its exit status when it exited, else -1
  std::string out, err;
};
/// Runs `program` with `args` and these variables added to the environment (an empty
/// value removes one), waiting at most `secondi`.
Uscita Esegui(const std::filesystem::path& program, const std::vector<std::string>& args,
              const std::vector<std::pair<std::string, std::string>>& ambiente, double secondi);

/// A private X server on a display number it picks itself; stopped with the object.
class DisplayVirtuale {
 public:
  bool Start();
  ~DisplayVirtuale();
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace zbtest
