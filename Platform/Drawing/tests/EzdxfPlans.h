#pragma once
// Plans written by an outside writer (ezdxf, through tests/data/plan.py) and the shapes it says
// they hold, for the tests of every engine that reads them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace ezdxf_plans {

// The Debian Python that has ezdxf (a Python of the user's own may not).
inline const char* kPython = "/usr/bin/python3";

inline bool Available() {
  return std::system((std::string(kPython) + " -c 'import ezdxf' > /dev/null 2>&1").c_str()) == 0;
}

// What a command prints as "NAME COUNT" pairs, by name.
inline std::map<std::string, int> CountsPrinted(const std::string& command) {
  std::map<std::string, int> counts;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return counts;
  char name[64];
  int count = 0;
  while (std::fscanf(out, "%63s %d", name, &count) == 2) counts[name] = count;
  pclose(out);
  return counts;
}

struct Plan {
  std::filesystem::path path;
  std::map<std::string, int> shapes;  // by the file's kind, blocks placed
  int faces = 0;  // shapes that are faces (solids, 3D faces, faces of meshes)
  int layers = 0;
};

// Writes the plan of the version (R12, R2000, R2007, R2018) into the folder; with entities, a
// plan of that many lines and polylines.
inline Plan Write(const std::string& script, const std::string& version, const std::filesystem::path& folder,
                  int entities = 0) {
  Plan plan;
  plan.path = folder / ("plan_" + version + (entities ? "_" + std::to_string(entities) : "") + ".dxf");
  std::string command = std::string(kPython) + " '" + script + "' " + version + " '" + plan.path.string() + "'";
  if (entities) command += " " + std::to_string(entities);
  plan.shapes = CountsPrinted(command);
  if (const auto layers = plan.shapes.extract("LAYERS")) plan.layers = layers.mapped();
  if (const auto faces = plan.shapes.extract("FACES")) plan.faces = faces.mapped();
  return plan;
}

// ezdxf reads the file, and neither its audit nor its recovering reader finds an error.
inline bool PassesAudit(const std::filesystem::path& path) {
  const std::string audit = std::string(kPython) +
                            " -c \"import ezdxf,sys; from ezdxf import recover; d=ezdxf.readfile(sys.argv[1]); "
                            "r,a=recover.readfile(sys.argv[1]); "
                            "sys.exit(1 if d.audit().has_errors or a.has_errors else 0)\" '" + path.string() + "'";
  return std::system(audit.c_str()) == 0;
}

// The layers ezdxf reads in the file, by name (in the Windows-1252 of the system's texts): 1 for a
// frozen layer, plus 2 for an off one. "Defpoints", which ezdxf adds to every drawing it reads,
// is left out.
inline std::map<std::string, int> LayerStatesRead(const std::filesystem::path& path) {
  std::map<std::string, int> states;
  const std::string read = std::string(kPython) +
                           " -c \"import ezdxf,sys; sys.stdout.reconfigure(encoding='cp1252', errors='replace'); "
                           "d=ezdxf.readfile(sys.argv[1]); "
                           "[print(int(l.is_frozen()) + 2 * int(l.is_off()), l.dxf.name) for l in d.layers if l.dxf.name != 'Defpoints']\" '" +
                           path.string() + "'";
  FILE* out = popen(read.c_str(), "r");
  if (!out) return states;
  char line[512];
  while (std::fgets(line, sizeof line, out)) {
    std::string name(line + 2);
    if (!name.empty() && name.back() == '\n') name.pop_back();
    states[name] = line[0] - '0';
  }
  pclose(out);
  return states;
}

// What ezdxf reads in the file's model space, by kind (block references as INSERT), with "AUDIT"
// the number of errors its audit and its recovering reader find.
inline std::map<std::string, int> KindsRead(const std::filesystem::path& path) {
  const std::string read = std::string(kPython) +
                           " -c \"import ezdxf,sys,collections; from ezdxf import recover; "
                           "d=ezdxf.readfile(sys.argv[1]); "
                           "print('AUDIT', len(d.audit().errors) + len(recover.readfile(sys.argv[1])[1].errors)); "
                           "[print(k, n) for k, n in collections.Counter(e.dxftype() for e in d.modelspace()).items()]\" '" +
                           path.string() + "'";
  return CountsPrinted(read);
}

}  // namespace ezdxf_plans
