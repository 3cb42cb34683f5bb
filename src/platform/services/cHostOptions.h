#pragma once

#include <string>

// How a host starts.
struct cHostOptions {
    int width = 960;             // stage (window) size in pixels
    int height = 640;
    std::string title = "Rovanel";
    std::string organisation = "rovanel";  // names of the private storage directory
    std::string application = "rovanel";
    // The private storage directory. Empty: the environment variable ROVANEL_STORAGE, else
    // SDL's preference path (window) or <temp>/rovanel-headless (headless).
    std::string storageDirectory;
    int framesPerSecond = 24;
    // Window only: the SDL render driver to ask for ("" lets SDL choose, "software" forces
    // SDL's own).
    std::string renderDriver;
};
