#pragma once
// What the process found out about OpenGL, once for every view: the chosen pixel format, and
// the extensions and frame-buffer entry points that the scene, textures and off-screen frame
// buffer read. Single values on the UI thread.

struct CGlCapabilities {
  int PixelFormatIndex = 0;  // 0 until the first view chose one; never reset
  bool MultisampleFound = false;
  bool HardwareAccelerated = false;
  bool DoubleBuffered = false;
  bool FrameBufferAvailable = false;
  bool MultisampleFrameBuffer = false;
  int FrameBufferSamples = 16;
};
CGlCapabilities& GlCapabilities();

// True when the space-separated list holds the name as a whole word.
bool ContainsExtension(const char* list, const char* name);
// The current context's WGL extensions, else its OpenGL ones.
bool IsWGLExtensionSupported(const char* name);
bool IsWGLMultisampleSupported();
// "GL_EXT_stencil_wrap" in the OpenGL extensions alone.
bool IsStencilWrapSupported();

// Fetches the frame-buffer entry points with the new context current; FrameBufferAvailable.
bool LoadFrameBufferEntryPoints();
