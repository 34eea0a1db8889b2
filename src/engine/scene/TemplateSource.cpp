/*
 * Flattens a template and all that it includes into one tree, and keeps the result by path for the
 * run. ExpandFile fills in a file's variables and hands the tree to ExpandNode, which expands the
 * children first and then calls ExpandFile for the node's own include. Overrides are merged into
 * the nodes that SearchNode finds in the included tree, and the including node itself goes on top
 * last. An included file is expanded anew for each use, since its variables may differ.
 */
#include "engine/scene/TemplateSource.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Resources.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace velvaro {
namespace {

constexpr int kDeepestInclude = 24;

struct Expanded {
    std::map<std::string, Yaml, std::less<>> byPath;
};

Yaml* SearchNode(Yaml& root, const std::string& path) {
    Yaml* found = &root;
    for (const std::string& name : Split(path, '/')) {
        // Each name is sought breadth first at any depth below the node found before, so "a/b"
        // needs no direct child, and the shallowest match wins.
        std::vector<Yaml*> queue{std::exchange(found, nullptr)};
        for (size_t i = 0; i < queue.size() && !found; ++i) {
            if (i > 0 && (*queue[i])["name"].Text() == name) found = queue[i];
            if (Yaml* children = queue[i]->Find("children")) {
                for (Yaml& child : children->Children()) queue.push_back(&child);
            }
        }
        if (!found) return nullptr;
    }
    return found;
}

// Children are appended, and a rectangle that is anchored anew starts afresh; everything else merges.
void MergeNode(Yaml& base, Yaml over) {
    Yaml* children = base.Find("children");
    if (children && children->IsList()) {
        for (const Yaml& child : over["children"].Items()) children->Children().push_back(child);
        over.Remove("children");
    }
    if (const Yaml& rect = over["rect"]; rect.Find("anchor") || rect.Find("anchorMin") || rect.Find("stretch"))
        base.Remove("rect");
    base.Merge(over);
}

Yaml ExpandFile(std::string_view path, const Yaml& outerVars, int depth);

// The node's variables have been replaced already; vars is what it hands on to the files that it includes.
Yaml ExpandNode(Yaml node, const Yaml& vars, int depth) {
    if (Yaml* children = node.Find("children")) {
        for (Yaml& child : children->Children()) {
            // A copy, because the child that holds it is moved away in the next step.
            const Yaml childVars = child["vars"];
            child = ExpandNode(std::move(child), childVars, depth);
        }
    }
    const Yaml include = node["include"];
    const Yaml overrides = node["override"];
    for (const char* key : {"include", "override", "vars"}) node.Remove(key);
    if (include.IsNull()) {
        if (!overrides.IsNull()) overrides.Fail("there is no included template to override");
        return node;
    }
    // The outermost file has depth 0, so an include in a file at depth 24 still passes, and one at
    // depth 25 fails.
    if (depth > kDeepestInclude) include.Fail("templates include one another in a circle");
    if (!Resources::Exists(include.Text())) include.Fail(fmt::format("no template \"{}\"", include.Text()));

    Yaml base = ExpandFile(include.Text(), vars, depth + 1);
    for (const Yaml& change : overrides.Entries()) {
        Yaml* target = SearchNode(base, change.Key());
        if (!target) change.Fail(fmt::format("no node \"{}\" in {}", change.Key(), include.Text()));
        MergeNode(*target, ExpandNode(change, change["vars"], depth));
    }
    MergeNode(base, std::move(node));
    return base;
}

Yaml ExpandFile(std::string_view path, const Yaml& outerVars, int depth) {
    Yaml file = Resources::ReadYaml(path);
    if (!file.IsMap()) file.Fail("expected a map");
    Yaml vars = file["vars"];
    // What the including node hands in wins over the file's own values. Variables may use one
    // another, so they are replaced first, from a copy because they change meanwhile.
    if (!outerVars.IsNull()) vars.Merge(outerVars);
    vars.Substitute(Yaml(vars));
    file.Substitute(vars);
    return ExpandNode(std::move(file), vars, depth);
}

}  // namespace

const Yaml& ExpandedTemplate(std::string_view path) {
    auto& expanded = ForTheRun<Expanded>().byPath;
    if (const auto found = expanded.find(path); found != expanded.end()) return found->second;
    return expanded.emplace(path, ExpandFile(path, {}, 0)).first->second;
}

}  // namespace velvaro
