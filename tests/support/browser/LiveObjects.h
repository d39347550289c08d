#pragma once
// Counts of the scripted browser's COM objects that are alive, so a test can prove that a host
// released everything it was given.
namespace ZvScriptedBrowser
{

struct LiveObjects
{
    int controls = 0;
    int documents = 0;
    int elements = 0;
    int eventObjects = 0;
    int collections = 0;
    int windows = 0;
    int frames = 0; // the browser objects of frames
};

// The one tally of this process; the objects live on the test's thread only.
LiveObjects& Live();

} // namespace ZvScriptedBrowser
