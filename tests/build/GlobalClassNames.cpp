// Lists the classes and structs that the files of each target define in the global namespace.
//
//   ds_global_class_names <target sources file>
//
// The input holds one "<target>\t<file>" per line (cmake/TargetSources.cmake writes it); each
// definition found goes to the standard output as "<name>\t<target>\t<file>". A definition is
// `class` or `struct`, optional attributes and export macros, a plain name, optional `final`, and
// a base list or the opening brace, outside every brace but those of `extern "C"`. Comments,
// string and character literals and preprocessor lines are skipped; forward declarations,
// `enum class`, template parameters, specializations (`struct Name<...>`) and qualified names
// (`struct Outer::Inner`) are no definitions. Exit code 2 when an input cannot be read.

#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The text of a source without comments, literals and preprocessor lines (each replaced by a
// space, so that tokens stay apart).
std::string stripped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n') {
                i += (text[i] == '\\' && i + 1 < text.size()) ? 2 : 1;
            }
            out += ' ';
            continue;
        }
        if (c == '/' && next == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
            out += ' ';
            continue;
        }
        if (lineStart && c == '#') {
            while (i < text.size() && text[i] != '\n') {
                if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '*') {
                    const std::size_t end = text.find("*/", i + 2);
                    i = end == std::string::npos ? text.size() : end + 2;
                    continue;
                }
                i += (text[i] == '\\' && i + 1 < text.size()) ? 2 : 1;
            }
            out += ' ';
            continue;
        }
        if (c == 'R' && next == '"'
            && (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
            // A raw string literal: R"delim( ... )delim".
            const std::size_t open = text.find('(', i + 2);
            if (open != std::string::npos) {
                const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
                const std::size_t end = text.find(close, open + 1);
                i = end == std::string::npos ? text.size() : end + close.size();
                out += ' ';
                continue;
            }
        }
        if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A literal (a quote after a digit separates digits: 1'000).
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != c && text[j] != '\n') {
                j += text[j] == '\\' ? 2 : 1;
            }
            i = j + 1;
            out += ' ';
            continue;
        }
        if (c == '\n') {
            lineStart = true;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            lineStart = false;
        }
        out += c;
        ++i;
    }
    return out;
}

std::vector<std::string> tokens(const std::string& text)
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isalnum(c) || c == '_') {
            std::size_t j = i;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) {
                ++j;
            }
            result.push_back(text.substr(i, j - i));
            i = j;
        } else if (c == ':' && i + 1 < text.size() && text[i + 1] == ':') {
            result.emplace_back("::");
            i += 2;
        } else if (c == '[' && i + 1 < text.size() && text[i + 1] == '[') {
            result.emplace_back("[[");
            i += 2;
        } else {
            result.emplace_back(1, text[i]);
            ++i;
        }
    }
    return result;
}

bool isIdentifier(const std::string& token)
{
    return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

// The name a definition at tokens[at] (just after `class` or `struct`) gives, or "".
std::string definedName(const std::vector<std::string>& t, std::size_t at)
{
    std::string name;
    std::size_t i = at;
    while (i < t.size()) {
        if (t[i] == "[[") {
            int depth = 1;
            for (++i; i < t.size() && depth > 0; ++i) {
                if (t[i] == "[[") {
                    ++depth;
                } else if (t[i] == "]" && i + 1 < t.size() && t[i + 1] == "]") {
                    --depth;
                    ++i;
                }
            }
        } else if (t[i] == "alignas" || (isIdentifier(t[i]) && i + 1 < t.size() && t[i + 1] == "(" && name.empty())) {
            // alignas(...) or an attribute macro with arguments (__attribute__((...)), EXPORT(x)).
            int depth = 0;
            for (++i; i < t.size(); ++i) {
                if (t[i] == "(") {
                    ++depth;
                } else if (t[i] == ")" && --depth == 0) {
                    ++i;
                    break;
                }
            }
        } else if (isIdentifier(t[i]) && t[i] != "final") {
            // The last plain identifier before the base list or the brace is the name; those
            // before it are export macros.
            name = t[i];
            ++i;
        } else {
            break;
        }
    }
    if (name.empty() || i >= t.size()) {
        return {};
    }
    if (t[i] == "final") {
        ++i;
    }
    if (i < t.size() && t[i] == "{") {
        return name;
    }
    if (i < t.size() && t[i] == ":") {
        // A base list runs to the brace; a semicolon, parenthesis or '=' first means a bit field
        // or a declaration instead.
        for (++i; i < t.size(); ++i) {
            if (t[i] == "{") {
                return name;
            }
            if (t[i] == ";" || t[i] == "=" || t[i] == ")" || t[i] == "}") {
                return {};
            }
        }
    }
    return {};
}

void scan(const std::string& target, const std::string& file, const std::string& text)
{
    const std::vector<std::string> t = tokens(stripped(text));
    // What each open brace opened: 'e' for extern "C" (stays global), 'o' for anything else.
    std::vector<char> braces;
    bool pendingExtern = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::string& token = t[i];
        if (token == "{") {
            braces.push_back(pendingExtern ? 'e' : 'o');
            pendingExtern = false;
            continue;
        }
        if (token == "}") {
            if (!braces.empty()) {
                braces.pop_back();
            }
            continue;
        }
        if (token == "extern") {
            // The literal "C" is stripped: `extern {` is what an extern "C" block leaves.
            pendingExtern = i + 1 < t.size() && t[i + 1] == "{";
            continue;
        }
        if (token != "class" && token != "struct") {
            continue;
        }
        bool global = true;
        for (const char kind : braces) {
            global = global && kind == 'e';
        }
        if (!global) {
            continue;
        }
        if (i > 0) {
            // enum class, friend class and template <class T, class U> define nothing here.
            const std::string& before = t[i - 1];
            if (before == "enum" || before == "friend" || before == "<" || before == "," || before == "::") {
                continue;
            }
        }
        const std::string name = definedName(t, i + 1);
        if (!name.empty()) {
            std::cout << name << '\t' << target << '\t' << file << '\n';
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: ds_global_class_names <target sources file>\n";
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 2;
    }
    std::string line;
    int status = 0;
    while (std::getline(list, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            continue;
        }
        const std::string target = line.substr(0, tab);
        const std::string file = line.substr(tab + 1);
        std::ifstream source(file, std::ios::binary);
        if (!source) {
            std::cerr << "cannot read " << file << " (of " << target << ")\n";
            status = 2;
            continue;
        }
        std::ostringstream text;
        text << source.rdbuf();
        scan(target, file, text.str());
    }
    return status;
}
