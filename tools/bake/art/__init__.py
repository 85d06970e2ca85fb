"""Turns folders of SVG sheets into texture atlases. See docs/art.md."""
