// Finds the editor's page, contract and frame sources that test for null a pointer member that
// cannot be null.
//
//   ds_never_null_members <source tree>
//
// What a page is given (its context) are references; a page keeps them as references and never
// checks them. A pointer member of a class is one that cannot be null when
//   - a constructor's initializer list binds it to an address (m_pX(&y)), or the class sets it to
//     the address of a context member (m_pX = &context.y), and the class binds or sets it to
//     nothing else (a pointer, nullptr, or a default "= nullptr" make it one that may be null); or
//   - its declaration says so in its comment ("never null").
// A test of such a member for null is a finding: if (m_pX), if (!m_pX), m_pX == nullptr,
// nullptr != m_pX, m_pX && ..., ... && m_pX, ... || !m_pX, m_pX ? ... : ..., return !m_pX;.
// Members are told apart by their class: a header's class body, nested classes by their full
// name, and a source's member definitions (Class::Name( at the start of a line) until the next
// one. The folders read: editor/acs/pages, editor/aps-guided/pages, editor/aps-quick/pages,
// editor/pageshared, editor/contract and editor/frame, with their subfolders; comments and string
// literals are not read, but for the declaration's "never null".
//
// Each finding goes to the standard output as "<file>:<line>: <Class>::<member>: <code>"; the
// exit code is 1 with findings, 2 when the tree cannot be read, 0 otherwise.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

const std::vector<std::string> kRoots{"editor/acs/pages",  "editor/aps-guided/pages", "editor/aps-quick/pages",
                                      "editor/pageshared", "editor/contract",         "editor/frame"};

// The text without comments and string and character literals, each character replaced by a
// space, so that lines and columns stay where they were.
std::string Stripped(const std::string& text)
{
    std::string out = text;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        std::size_t end = i;
        if (c == '/' && next == '/') {
            end = text.find('\n', i);
        } else if (c == '/' && next == '*') {
            end = text.find("*/", i + 2);
            end = end == std::string::npos ? end : end + 2;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            end = i + 1;
            while (end < text.size() && text[end] != c && text[end] != '\n')
                end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
        } else {
            ++i;
            continue;
        }
        if (end == std::string::npos)
            end = text.size();
        for (std::size_t j = i; j < end; ++j)
            if (out[j] != '\n')
                out[j] = ' ';
        i = end;
    }
    return out;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct SLine
{
    std::string file;
    int number = 0;
    std::string raw;
    std::string code;
    std::string owner; // the class whose member the line is, or empty
};

// Every line of the file with the class it belongs to.
void ReadFile(const fs::path& root, const fs::path& path, std::vector<SLine>& lines)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const std::vector<std::string> raw = Lines(text);
    const std::vector<std::string> code = Lines(Stripped(text));

    static const std::regex classHead(
        R"((?:^|[^\w])(?:class|struct)\s+(?:\w+\s+)*?([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{]*)?$)");
    static const std::regex classOpen(
        R"((?:^|[^\w])(?:class|struct)\s+(?:\w+\s+)*?([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{]*)?\{)");
    static const std::regex definition(R"(^(?=[A-Za-z_])(?:[^;(=]*?[\s*&])?((?:\w+::)*\w+)::~?\w+\s*\()");

    struct SOpen
    {
        std::string name;
        int depth;
    };
    std::vector<SOpen> classes;
    std::string pending; // a class head whose brace is still to come
    std::string defined; // the class of the last member definition outside any class body
    int depth = 0;
    const std::string file = fs::relative(path, root).generic_string();
    for (std::size_t n = 0; n < code.size(); ++n) {
        const std::string& line = code[n];
        std::smatch match;
        if (classes.empty() && std::regex_search(line, match, definition))
            defined = match[1];
        std::string owner;
        for (const SOpen& open : classes)
            owner += (owner.empty() ? "" : "::") + open.name;
        if (owner.empty())
            owner = defined;
        lines.push_back(SLine{file, int(n) + 1, n < raw.size() ? raw[n] : std::string(), line, owner});

        // Braces and class bodies, for the lines that follow.
        std::string opening;
        if (std::regex_search(line, match, classOpen))
            opening = match[1];
        else if (std::regex_search(line, match, classHead))
            pending = match[1];
        for (char c : line) {
            if (c == '{') {
                if (opening.empty() && !pending.empty())
                    std::swap(opening, pending);
                if (!opening.empty()) {
                    classes.push_back(SOpen{opening, depth});
                    opening.clear();
                }
                ++depth;
            } else if (c == '}') {
                --depth;
                if (!classes.empty() && classes.back().depth == depth)
                    classes.pop_back();
            } else if (c == ';') {
                pending.clear(); // a forward declaration
            }
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: ds_never_null_members <source tree>\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<fs::path> files;
    for (const std::string& folder : kRoots) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        std::cerr << "No editor page, contract or frame source under " << root << "\n";
        return 2;
    }
    std::sort(files.begin(), files.end());
    std::vector<SLine> lines;
    for (const fs::path& file : files)
        ReadFile(root, file, lines);

    // The members of each class that cannot be null, and those that may be.
    static const std::regex boundToAddress(R"([:,]\s*(m_p\w*)\s*\(\s*&\s*[A-Za-z_])");
    static const std::regex boundToOther(R"([:,]\s*(m_p\w*)\s*\(\s*(?:[^&\s]|$))");
    static const std::regex setToContext(R"((m_p\w*)\s*=\s*&\s*context\s*\.)");
    static const std::regex setToOther(R"((m_p\w*)\s*=\s*(?:[^&=\s]|$))");
    static const std::regex documented(R"((m_p\w*)\s*(?:=[^;]*)?;\s*//.*\b[Nn]ever null)");
    std::map<std::string, std::set<std::string>> neverNull, mayBeNull, saidNeverNull;
    auto collect = [](const std::string& text, const std::regex& pattern, std::set<std::string>& names) {
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            names.insert((*it)[1]);
    };
    for (const SLine& line : lines) {
        if (line.owner.empty())
            continue;
        collect(line.code, boundToAddress, neverNull[line.owner]);
        collect(line.code, setToContext, neverNull[line.owner]);
        collect(line.code, boundToOther, mayBeNull[line.owner]);
        collect(line.code, setToOther, mayBeNull[line.owner]);
        collect(line.raw, documented, saidNeverNull[line.owner]);
    }

    int findings = 0;
    for (const SLine& line : lines) {
        if (line.owner.empty() || line.code.find("m_p") == std::string::npos)
            continue;
        std::set<std::string> members = saidNeverNull[line.owner];
        for (const std::string& name : neverNull[line.owner])
            if (!mayBeNull[line.owner].count(name))
                members.insert(name);
        for (const std::string& name : members) {
            const std::string m = "(?:^|[^\\w>.])" + name + "\\b";
            const std::regex test("if\\s*\\(\\s*!?\\s*" + name + "\\s*\\)|" + m
                                  + "\\s*(?:==|!=)\\s*(?:nullptr|NULL)\\b|"
                                    "\\b(?:nullptr|NULL)\\s*(?:==|!=)\\s*"
                                  + name + "\\b|" + m
                                  + "\\s*(?:&&|\\|\\||\\?)|"
                                    "(?:&&|\\|\\||!)\\s*"
                                  + name + "\\s*(?:[)&|?;]|$)");
            if (std::regex_search(line.code, test)) {
                std::string shown = line.code;
                shown.erase(0, shown.find_first_not_of(" \t"));
                std::cout << line.file << ":" << line.number << ": " << line.owner << "::" << name << ": " << shown
                          << "\n";
                ++findings;
            }
        }
    }
    if (findings) {
        std::cout << findings
                  << " tests for null of members that cannot be null (keep a reference, or drop the test)\n";
        return 1;
    }
    std::cout << files.size()
              << " editor page, contract and frame sources, no member that cannot be null tested for null\n";
    return 0;
}
