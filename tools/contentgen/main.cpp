// contentgen --source content/ --out <build>/app/content --server <build>/content-server
// Builds every sprite, sound, skeleton, animator and bundle from the recipes (ContentBuild.h).
// A broken recipe stops it with "file:line: reason" and exit status 1, which fails the build.
#include <cstdio>
#include <cstring>
#include <string>

#include "ContentBuild.h"
#include "Recipe.h"

int main(int argc, char** argv) {
    contentgen::BuildOptions options;
    std::string stamp;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--source") options.source = value;
        else if (key == "--out") options.out = value;
        else if (key == "--server") options.server = value;
        else if (key == "--stamp") stamp = value;
        else argc = 0;
    }
    if (argc % 2 == 0 || options.source.empty() || options.out.empty() || options.server.empty()) {
        std::fputs("usage: contentgen --source DIR --out DIR --server DIR [--stamp FILE]\n", stderr);
        return 2;
    }
    try {
        const contentgen::BuildSummary s = contentgen::BuildContent(options);
        std::printf("contentgen: %d sprites, %d sounds, %d skeletons, %d animators, %d text and %d resource bundles\n",
                    s.sprites, s.sounds, s.skeletons, s.animators, s.textBundles, s.resourceBundles);
        if (!stamp.empty()) {
            if (std::FILE* f = std::fopen(stamp.c_str(), "w")) std::fclose(f);
        }
    } catch (const contentgen::RecipeError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
